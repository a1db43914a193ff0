// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { Product } from '../../inventory/index';
import { anInvoice } from '../testing/anInvoice';
import { draftHasChanges, draftFingerprint, EMPTY_CONTACT, newInvoiceHasChanges } from './formChanges';
import { attachDraftSkus, clampQuantity, lineFromProduct, linesFromDraft, scanIntoLines, serialSuggestions } from './formLines';
import { draftState, newInvoiceState } from './initialFormState';
import { invoiceFormTotals } from './invoiceFormTotals';
import { isFilledLine, OPENING_LINE, type InvoiceFormLine } from './InvoiceFormLine';
import type { InvoiceFormState } from './InvoiceFormState';
import { offeredRepresentatives } from './offeredRepresentatives';
import { toInvoiceUpdate } from './toInvoiceUpdate';
import { toNewInvoiceInput } from './toNewInvoiceInput';
import { validateInvoiceForm } from './validateInvoiceForm';

const product = (overrides: Partial<Product>): Product => ({
  sku: 'QMH-1042', name: 'Impact Driver', category: 'Tools', quantity: 5, location: '', status: 'In stock', updatedAt: '', taxable: true, ...overrides,
});
const DRIVER = product({ id: 'p-1', barcode: '0123', serialNumber: 'MK-77', unitPrice: 129 });
const DRILL = product({ id: 'p-2', sku: 'QMH-2000', name: 'Drill', quantity: 2, unitPrice: 80, serialNumbers: ['U-1', 'U-2'] });
const EMPTY = product({ id: 'p-3', sku: 'QMH-0000', name: 'Sold out', quantity: 0, unitPrice: 10 });
const PRODUCTS = [DRIVER, DRILL, EMPTY];
const row = (overrides: Partial<InvoiceFormLine>): InvoiceFormLine => ({ ...OPENING_LINE, id: 7, ...overrides });
const rep = (id: string, name: string, status: InvoiceRepresentative['status'] = 'Active'): InvoiceRepresentative => ({ id, name, status });

describe('rows', () => {
  it.each([
    ['the opening blank row', OPENING_LINE, false],
    ['a row with only a price', row({ unitPrice: 20 }), false],
    ['a blank custom row', row({ custom: true }), true],
    ['a row with a SKU', row({ sku: 'QMH-1042' }), true],
    ['a row with only a name', row({ productName: ' Bolt ' }), true],
    ['a row with a blank name', row({ productName: '   ' }), false],
  ])('%s is filled: %s', (_name, line, filled) => {
    expect(isFilledLine(line)).toBe(filled);
  });

  it.each([
    ['a maker’s serial first', DRIVER, { serialNumber: 'MK-77', unitPrice: 129, available: 5 }],
    ['else the first unit serial', DRILL, { serialNumber: 'U-1', unitPrice: 80, available: 2 }],
    ['neither serial nor price', product({ sku: 'X', name: 'Plain' }), { serialNumber: '', unitPrice: 0, available: 5 }],
  ])('a row from a product takes %s', (_name, source, expected) => {
    expect(lineFromProduct(source, 9)).toEqual({ id: 9, sku: source.sku, productName: source.name, quantity: 1, ...expected });
  });

  it('takes a draft’s lines: SKU by product id, custom rows without one, the first serial unit', () => {
    const draft = anInvoice({
      lines: [
        { id: 'l1', productId: 'p-2', productName: 'Drill', quantity: 2, unitPrice: 80, subtotal: 160, serialUnits: ['U-2'] },
        { id: 'l2', productId: '', productName: 'Setup', quantity: 1, unitPrice: 40, subtotal: 40, serialUnits: [] },
        { id: 'l3', productId: 'p-9', productName: 'Gone', quantity: 1, unitPrice: 5, subtotal: 5, serialUnits: [] },
      ],
    });
    expect(linesFromDraft(draft, PRODUCTS)).toEqual([
      { id: 1, sku: 'QMH-2000', productId: 'p-2', productName: 'Drill', serialNumber: 'U-2', quantity: 2, unitPrice: 80, available: 2 },
      { id: 2, sku: '', custom: true, productName: 'Setup', serialNumber: '', quantity: 1, unitPrice: 40 },
      { id: 3, sku: '', productId: 'p-9', productName: 'Gone', serialNumber: '', quantity: 1, unitPrice: 5 },
    ]);
    const early = linesFromDraft(draft, []);
    expect(attachDraftSkus(early, PRODUCTS)?.map((line) => line.sku)).toEqual(['QMH-2000', '', '']);
    expect(attachDraftSkus(linesFromDraft(draft, PRODUCTS), PRODUCTS)).toBeNull();
  });

  it.each([
    [0, 5, 1],
    [-3, undefined, 1],
    [9, 5, 5],
    [9, 0, 9],
    [9, undefined, 9],
    [Number.NaN, 5, 1],
  ])('quantity %d with stock %s becomes %d', (typed, available, expected) => {
    expect(clampQuantity(typed, available)).toBe(expected);
  });
});

describe('scanning', () => {
  it.each([
    ['a SKU into a new row, dropping the blank rows', [OPENING_LINE, row({ id: 8, custom: true, productName: 'Fee' })], 'QMH-1042', [['Fee', 1], ['Impact Driver', 1]]],
    ['a barcode into a new row', [OPENING_LINE], '0123', [['Impact Driver', 1]]],
    ['a second scan raises the row', [row({ sku: 'QMH-1042', productName: 'Impact Driver' })], 'QMH-1042', [['Impact Driver', 2]]],
    ['a product without stock is raised without a limit', [row({ sku: 'QMH-0000', productName: 'Sold out' })], 'QMH-0000', [['Sold out', 2]]],
  ])('%s', (_name, lines, code, expected) => {
    const outcome = scanIntoLines(lines, PRODUCTS, code);
    expect('lines' in outcome && outcome.lines.map((line) => [line.productName, line.quantity])).toEqual(expected);
  });

  it.each([
    ['a code in another case', [OPENING_LINE], 'qmh-1042', { key: 'noMatch', code: 'qmh-1042' }],
    ['a code with blanks inside', [OPENING_LINE], 'QMH- 1042', { key: 'noMatch', code: 'QMH- 1042' }],
    ['a row already at its stock', [row({ sku: 'QMH-2000', productName: 'Drill', quantity: 2 })], 'QMH-2000', { key: 'noneLeft', product: 'Drill', available: 2 }],
  ])('refuses %s', (_name, lines, code, message) => {
    expect(scanIntoLines(lines, PRODUCTS, code)).toEqual({ message });
  });
});

describe('serialSuggestions', () => {
  it('leaves out the serials other rows of the SKU hold', () => {
    const known = new Map([['QMH-2000', ['U-1', 'U-2', 'U-3']]]);
    const lines = [row({ id: 1, sku: 'QMH-2000', serialNumber: 'U-2' }), row({ id: 2, sku: 'QMH-2000', serialNumber: 'U-1' })];
    expect(serialSuggestions(known, lines, lines[0])).toEqual(['U-2', 'U-3']);
    expect(serialSuggestions(known, lines, row({ id: 3, sku: 'QMH-9' }))).toEqual([]);
  });
});

const filled = (overrides: Partial<InvoiceFormLine> = {}) => row({ sku: 'QMH-1042', productName: 'Impact Driver', unitPrice: 100, available: 5, ...overrides });
const state = (overrides: Partial<InvoiceFormState> = {}): InvoiceFormState => ({
  ...newInvoiceState('2026-03-01', undefined),
  customerName: 'Dana',
  lines: [filled()],
  ...overrides,
});
const NO_CHECKS = { knownSerials: new Map<string, string[]>(), hasActiveRepresentatives: false };

describe('validateInvoiceForm', () => {
  it('saves a draft with only a name and one filled row; create then asks for the contact and a representative, in key order', () => {
    expect(validateInvoiceForm('draft', state(), { ...NO_CHECKS, hasActiveRepresentatives: true })).toEqual({});
    expect(Object.entries(validateInvoiceForm('create', state(), { ...NO_CHECKS, hasActiveRepresentatives: true }))).toEqual([
      ['customerEmail', 'Enter the customer’s email.'],
      ['customerPhone', 'Enter the customer’s phone.'],
      ['customerAddress', 'Enter the customer’s address.'],
      ['representative', 'Select a sales representative.'],
    ]);
    expect(validateInvoiceForm('create', state(), NO_CHECKS)).not.toHaveProperty('representative');
  });

  it.each([
    ['a blank name', { customerName: ' ' }, { customerName: 'Enter the customer name.' }],
    ['no invoice date', { invoiceDate: '' }, { issueDate: 'Choose the invoice date.' }],
    ['a due date before the invoice date', { dueDate: '2026-02-28' }, { dueDate: 'The due date can’t be before the invoice date.' }],
    ['equal dates', { dueDate: '2026-03-01' }, {}],
    ['no due date', { dueDate: '' }, { dueDate: 'Choose the due date.' }],
    ['a plan of one installment', { paymentOption: 'Payment Plan', installmentCount: 1 }, { installmentCount: 'Payment plans require at least two installments.' }],
    ['an empty table', { lines: [] }, { lines: 'Add at least one item.' }],
    ['a table of blank rows', { lines: [OPENING_LINE, row({ unitPrice: 5 })] }, { 'lines.0.product': 'Add at least one item.' }],
    ['a blank custom row', { lines: [row({ custom: true, unitPrice: 5 })] }, { 'lines.0.product': 'Describe the custom item.' }],
    ['a row with a name but no SKU or id', { lines: [filled({ sku: '' })] }, { 'lines.0.product': 'Choose a product.' }],
    ['a draft row with a product id', { lines: [filled({ sku: '', productId: 'p-1' })] }, {}],
    ['an out-of-stock row', { lines: [filled({ available: 0 })] }, { 'lines.0.quantity': 'Impact Driver is out of stock.' }],
    ['more than the stock', { lines: [filled({ quantity: 6 })] }, { 'lines.0.quantity': 'Only 5 in stock.' }],
    ['a quantity of 0', { lines: [filled({ quantity: 0, available: 0 })] }, { 'lines.0.quantity': 'Quantity must be at least 1.' }],
    ['a tax rate above 100 %', { taxRate: 150 }, { taxRate: 'Enter a tax rate from 0 to 100%.' }],
    ['a tax rate below 0 %', { taxRate: -1 }, { taxRate: 'Enter a tax rate from 0 to 100%.' }],
    ['a tax rate that is no number', { taxRate: Number.NaN }, { taxRate: 'Enter a tax rate from 0 to 100%.' }],
    ['a tax rate of 100 %', { taxRate: 100 }, {}],
    ['no price, on the row’s position with blank rows counted', { lines: [OPENING_LINE, filled({ unitPrice: 0 })] }, { 'lines.1.unitPrice': 'Enter a price greater than $0.' }],
  ])('for drafts too: %s', (_name, overrides, expected) => {
    expect(validateInvoiceForm('draft', state(overrides as Partial<InvoiceFormState>), NO_CHECKS)).toEqual(expected);
  });

  it.each([
    ['en', 'Enter a tax rate from 0 to 100%.'],
    ['es', 'Ingresa una tasa de impuesto entre 0 y 100 %.'],
  ] as const)('refuses a 150 %% rate in the tax-zone save’s words (%s)', (language, message) => {
    setModuleLanguage(language);
    try {
      expect(validateInvoiceForm('draft', state({ taxRate: 150 }), NO_CHECKS)).toEqual({ taxRate: message });
    } finally {
      setModuleLanguage('en');
    }
  });

  it('asks for a serial on create only, where the SKU has known serials', () => {
    const checks = { ...NO_CHECKS, knownSerials: new Map([['QMH-1042', ['S-1']]]) };
    const values = state({ customerEmail: 'd@x', customerPhone: '1', customerAddress: 'A', lines: [filled({ serialNumber: ' ' })] });
    expect(validateInvoiceForm('create', values, checks)).toEqual({ 'lines.0.serialNumber': 'Choose a serial for Impact Driver.' });
    expect(validateInvoiceForm('draft', values, checks)).toEqual({});
    expect(validateInvoiceForm('create', values, NO_CHECKS)).toEqual({});
  });
});

describe('invoiceFormTotals', () => {
  it.each([
    ['7.25 % on 100 and 2 × 50 with 25 extra', [filled(), filled({ id: 8, unitPrice: 50, quantity: 2 })], 7.25, 25, { subtotal: 200, tax: 14.5, total: 239.5 }],
    ['custom rows taxed alike', [row({ custom: true, productName: 'Fee', unitPrice: 10 })], 10, 0, { subtotal: 10, tax: 1, total: 11 }],
    ['a priced row without a product left out', [filled(), row({ unitPrice: 99 })], 0, 0, { subtotal: 100, tax: 0, total: 100 }],
  ])('%s', (_name, lines, rate, extra, expected) => {
    expect(invoiceFormTotals(lines, rate, extra)).toEqual(expected);
  });
});

describe('representative choice', () => {
  const namesakes = [rep('r-1', 'Alex Rivera'), rep('r-2', 'Alex Rivera'), rep('r-3', 'Bea Gold', 'Inactive')];

  it('keeps namesakes apart: the one chosen by id is credited', () => {
    expect(offeredRepresentatives(namesakes, '').map((r) => r.id)).toEqual(['r-1', 'r-2']);
    const values = toNewInvoiceInput(state({ representativeId: 'r-2' }), PRODUCTS, namesakes);
    expect(values).toMatchObject({ representativeId: 'r-2', salesRepresentative: 'Alex Rivera' });
  });

  it('keeps a draft’s deactivated representative offered and saved', () => {
    const draft = anInvoice({ status: 'Draft', representativeId: 'r-3' });
    const opened = draftState(draft, PRODUCTS);
    expect(offeredRepresentatives(namesakes, opened.representativeId).map((r) => r.id)).toEqual(['r-1', 'r-2', 'r-3']);
    expect(toInvoiceUpdate(toNewInvoiceInput(opened, PRODUCTS, namesakes), 4).representativeId).toBe('r-3');
  });
});

describe('saved values', () => {
  it('builds the input from trimmed fields and filled rows, and the update of a draft from it', () => {
    const values = toNewInvoiceInput(
      state({
        customerId: 'c-1', customerName: ' Dana ', customerEmail: ' d@x.example ', notes: '  ', paymentOption: 'Payment Plan', installmentCount: 4, installmentFrequency: 'Weekly',
        taxZoneId: 'std:TX', taxZoneName: 'Texas', taxRate: 6.25, extraCosts: 10,
        lines: [OPENING_LINE, filled({ quantity: 2, serialNumber: 'S-1' }), row({ id: 9, custom: true, productName: 'Setup', unitPrice: 40 })],
      }),
      PRODUCTS,
      [],
    );
    expect(values).toMatchObject({ customerId: 'c-1', customerName: 'Dana', customerEmail: 'd@x.example', installmentCount: 4, taxZone: 'Texas', taxRate: 6.25, subtotal: 240, taxAmount: 15, total: 265, salesRepresentative: '' });
    expect(values).not.toHaveProperty('notes');
    expect(values.lines).toEqual([
      { productId: 'p-1', productSku: 'QMH-1042', productName: 'Impact Driver', serialNumber: 'S-1', custom: false, quantity: 2, unitPrice: 100, subtotal: 200 },
      { productId: undefined, productSku: '', productName: 'Setup', serialNumber: '', custom: true, quantity: 1, unitPrice: 40, subtotal: 40 },
    ]);
    expect(toInvoiceUpdate(values, 3)).toEqual({
      customerId: 'c-1', customerName: 'Dana', customerEmail: 'd@x.example', customerPhone: '', customerAddress: '', invoiceDate: '2026-03-01', dueDate: '2026-03-15',
      paymentTerms: 'Payment plan: 4 weekly installments', notes: '', representativeId: null, taxRate: 6.25, extraCosts: 10,
      lines: [
        { productId: 'p-1', productName: 'Impact Driver', serialNumber: 'S-1', quantity: 2, unitPrice: 100 },
        { productId: undefined, productName: 'Setup', serialNumber: '', quantity: 1, unitPrice: 40 },
      ],
      rowVersion: 3,
    });
  });

  it('opens a draft on the rate its amounts give and its extra costs', () => {
    const draft = anInvoice({ status: 'Draft', subtotal: 200, tax: 13.75, total: 238.75, extraCosts: undefined, paymentTerms: 'Net 30' });
    expect(draftState(draft, [])).toMatchObject({ taxRate: 6.875, taxZoneId: '', extraCosts: 25, paymentOption: 'Cash' });
    expect(draftState(anInvoice({ subtotal: 0, tax: 0, total: 0 }), []).taxRate).toBe(0);
  });
});

describe('the change check', () => {
  const opening = { contact: EMPTY_CONTACT, today: '2026-03-01', defaultRate: 6.25 };
  const fresh = () => newInvoiceState('2026-03-01', { id: 'std:TX', name: 'Texas', rate: 6.25 });

  it.each([
    ['nothing touched', {}, '', false],
    ['a name of blanks only', { customerName: '  ' }, '', false],
    ['a name', { customerName: 'Dana' }, '', true],
    ['scan text', {}, 'QMH', true],
    ['another due date', { dueDate: '2026-03-20' }, '', true],
    ['another rate', { taxRate: 7 }, '', true],
    ['a representative', { representativeId: 'r-1' }, '', true],
    ['an added row', { lines: [OPENING_LINE, row({ id: 2 })] }, '', true],
  ])('a new invoice with %s has changes: %s', (_name, overrides, scan, expected) => {
    expect(newInvoiceHasChanges({ ...fresh(), ...overrides }, opening, scan)).toBe(expected);
  });

  it('a preselected customer’s contact is the new invoice’s opening', () => {
    const contact = { name: 'Dana', email: 'd@x', address: 'A', phone: '1' };
    const filledIn = { ...fresh(), customerName: 'Dana', customerEmail: 'd@x', customerAddress: 'A', customerPhone: '1' };
    expect(newInvoiceHasChanges(filledIn, { ...opening, contact }, '')).toBe(false);
  });

  it('a draft ignores SKUs arriving with the products and sees every other change', () => {
    const draft = anInvoice({ status: 'Draft', lines: [{ id: 'l', productId: 'p-2', productName: 'Drill', quantity: 1, unitPrice: 80, subtotal: 80, serialUnits: [] }] });
    const opened = draftState(draft, []);
    const fingerprint = draftFingerprint(opened);
    expect(draftHasChanges({ ...opened, lines: attachDraftSkus(opened.lines, PRODUCTS)! }, fingerprint, '')).toBe(false);
    expect(draftHasChanges({ ...opened, customerPhone: '555' }, fingerprint, '')).toBe(true);
    expect(draftHasChanges(opened, fingerprint, ' ')).toBe(true);
  });
});

