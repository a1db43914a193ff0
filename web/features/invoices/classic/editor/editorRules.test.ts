// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AuthUser } from '../../../../core/auth/AuthUser';
import { aClassicInvoice } from '../testing/aClassicInvoice';
import { anEditorLine, anEditorState } from '../testing/anEditorState';
import { addMonthsIso } from './addMonthsIso';
import { buildPaymentPlanPreview } from './buildPaymentPlanPreview';
import { clampToAvailable } from './clampToAvailable';
import { computeInvoiceTotals } from './computeInvoiceTotals';
import type { EditorState } from './EditorState';
import { editorStateFor } from './editorStateFor';
import { invoiceEditorBody } from './invoiceEditorBody';
import { pickedRepresentative, typedRepresentative } from './representativeChoice';
import { validateInvoiceEditor } from './validateInvoiceEditor';

describe('computeInvoiceTotals', () => {
  it.each([
    {
      name: '3 × 19.99 with 10 % off at 6 %',
      state: { discountValue: '10' },
      expected: { subtotal: 59.97, discountAmount: 6, tax: 3.24, total: 57.21 },
    },
    {
      name: 'delivery and installation are taxed',
      state: { lineItems: [anEditorLine({ quantity: 1, unit_price: 100 })], deliveryFee: '50', installationFee: '25' },
      expected: { subtotal: 100, deliveryFee: 50, installationFee: 25, tax: 10.5, total: 185.5 },
    },
    {
      name: 'a fixed discount above subtotal and fees floors the base at 0',
      state: { discountType: 'fixed', discountValue: '500', deliveryFee: '10' },
      expected: { subtotal: 59.97, discountAmount: 500, tax: 0, total: 0 },
    },
    {
      name: 'empty and unreadable entries count as 0',
      state: { lineItems: [anEditorLine({ quantity: '', unit_price: 5 }), anEditorLine({ unit_price: '' })] },
      expected: { subtotal: 0, tax: 0, total: 0 },
    },
  ])('$name', ({ state, expected }) => {
    expect(computeInvoiceTotals(anEditorState(state as Partial<EditorState>))).toMatchObject(expected);
  });

  it.each([
    { showMsrp: true, msrp: 24.999 as number | '', expected: 25 },
    { showMsrp: true, msrp: '' as number | '', expected: null },
    { showMsrp: false, msrp: 24.99 as number | '', expected: null },
  ])('keeps the MSRP only when shown and given ($showMsrp, $msrp)', ({ showMsrp, msrp, expected }) => {
    const [line] = computeInvoiceTotals(anEditorState({ showMsrp, lineItems: [anEditorLine({ msrp })] })).lineItems;
    expect(line.msrp).toBe(expected);
    expect(line.subtotal).toBe(59.97);
  });
});

describe('buildPaymentPlanPreview', () => {
  it('spreads 900.00 over 12 months after 100.00 down', () => {
    const plan = buildPaymentPlanPreview({ total: 1000, downPayment: '100', termMonths: 12, invoiceDate: '2024-01-15' });
    expect(plan).toMatchObject({ financed: 900, installmentAmount: 75, dueDate: '2025-01-15' });
    expect(plan.schedule).toHaveLength(13);
    expect(plan.schedule[0]).toEqual({ kind: 'down_payment', due_date: '2024-01-15', amount: 100 });
    expect(plan.schedule.slice(1).every((entry) => entry.kind === 'installment' && entry.amount === 75)).toBe(true);
  });

  it('gives the last of 7 instalments the remainder', () => {
    const plan = buildPaymentPlanPreview({ total: 100, downPayment: '', termMonths: 7, invoiceDate: '2024-01-01' });
    expect(plan.schedule.map((entry) => entry.amount)).toEqual([14.29, 14.29, 14.29, 14.29, 14.29, 14.29, 14.26]);
    expect(plan.schedule.reduce((sum, entry) => sum + Math.round(entry.amount * 100), 0)).toBe(10_000);
  });

  it('holds only the down payment when it pays the whole total', () => {
    const plan = buildPaymentPlanPreview({ total: 250, downPayment: 250, termMonths: 6, invoiceDate: '2024-05-02' });
    expect(plan).toEqual({
      total: 250,
      downPayment: 250,
      financed: 0,
      installmentAmount: 0,
      schedule: [{ kind: 'down_payment', due_date: '2024-05-02', amount: 250 }],
      dueDate: '2024-05-02',
    });
  });
});

describe('addMonthsIso', () => {
  it.each([
    ['2024-01-31', 1, '2024-02-29'],
    ['2023-01-31', 1, '2023-02-28'],
    ['2024-03-31', 1, '2024-04-30'],
    ['2024-08-31', 6, '2025-02-28'],
    ['2024-11-15', 3, '2025-02-15'],
    ['2024-02-29', 12, '2025-02-28'],
  ])('%s plus %i months is %s', (date, months, expected) => {
    expect(addMonthsIso(date, months)).toBe(expected);
  });
});

describe('clampToAvailable', () => {
  it.each([
    [5, undefined, 5],
    [5, 0, 5],
    [5, -1, 5],
    [5, 2, 2],
    [1, 2, 1],
  ])('quantity %i with stock %s is %i', (quantity, available, expected) => {
    expect(clampToAvailable(quantity, available)).toBe(expected);
  });
});

describe('validateInvoiceEditor', () => {
  const errorsOf = (overrides: Partial<EditorState>) => {
    const state = anEditorState(overrides);
    return validateInvoiceEditor(state, computeInvoiceTotals(state));
  };

  it('passes a complete form, equal dates included', () => {
    expect(errorsOf({ dueDate: '2024-03-01' })).toEqual({});
  });

  it.each([
    { rule: 'name required', state: { customerName: '  ' }, key: 'customerName', message: 'Customer name is required' },
    { rule: 'email required', state: { customerEmail: ' ' }, key: 'customerEmail', message: 'Customer email is required' },
    { rule: 'email shape', state: { customerEmail: 'dana@example' }, key: 'customerEmail', message: 'Invalid email format' },
    { rule: 'email with space', state: { customerEmail: 'da na@x.com' }, key: 'customerEmail', message: 'Invalid email format' },
    { rule: 'due before issue', state: { dueDate: '2024-02-29' }, key: 'dueDate', message: 'Due date must be after invoice date' },
    { rule: 'product name', state: { lineItems: [anEditorLine({ product_name: ' ' })] }, key: 'lineItem0_name', message: 'Product name is required' },
    { rule: 'quantity', state: { lineItems: [anEditorLine({ quantity: 0 })] }, key: 'lineItem0_quantity', message: 'Quantity must be positive' },
    { rule: 'out of stock', state: { lineItems: [anEditorLine({ available: 0 })] }, key: 'lineItem0_quantity', message: 'Range hood is out of stock' },
    { rule: 'above stock', state: { lineItems: [anEditorLine({ available: 2 })] }, key: 'lineItem0_quantity', message: 'Only 2 available' },
    { rule: 'price', state: { lineItems: [anEditorLine({ unit_price: '' })] }, key: 'lineItem0_price', message: 'Unit price must be positive' },
    { rule: 'msrp', state: { showMsrp: true, lineItems: [anEditorLine({ msrp: -1 })] }, key: 'lineItem0_msrp', message: 'MSRP must be positive' },
    { rule: 'percentage', state: { discountValue: '100.5' }, key: 'discount', message: 'Percentage discount cannot exceed 100%' },
    { rule: 'fixed', state: { discountType: 'fixed', discountValue: '60' }, key: 'discount', message: 'Fixed discount cannot exceed subtotal' },
    { rule: 'term', state: { planOn: true, termMonths: 25 }, key: 'paymentPlan', message: 'Term must be between 1 and 24 months' },
    { rule: 'down not a number', state: { planOn: true, termMonths: 0, downPayment: 'ten' }, key: 'paymentPlan', message: 'Down payment must be a valid number' },
    { rule: 'down negative', state: { planOn: true, downPayment: '-1' }, key: 'paymentPlan', message: 'Down payment cannot be negative' },
    { rule: 'down above total', state: { planOn: true, downPayment: '64' }, key: 'paymentPlan', message: 'Down payment cannot exceed invoice total' },
  ])('$rule', ({ state, key, message }) => {
    expect(errorsOf(state as Partial<EditorState>)).toEqual({ [key]: message });
  });

  it('keys each line by its position', () => {
    const errors = errorsOf({ lineItems: [anEditorLine(), anEditorLine({ product_name: '', unit_price: 0 })] });
    expect(errors).toEqual({ lineItem1_name: 'Product name is required', lineItem1_price: 'Unit price must be positive' });
  });
});

describe('invoiceEditorBody', () => {
  const bodyOf = (overrides: Partial<EditorState>, editing = false) => {
    const state = anEditorState(overrides);
    return JSON.parse(JSON.stringify(invoiceEditorBody(state, computeInvoiceTotals(state), { editing })));
  };

  it.each([
    { name: 'create leaves empty notes out', state: { notes: '' }, editing: false, has: false, value: undefined },
    { name: 'edit sends emptied notes', state: { notes: '' }, editing: true, has: true, value: '' },
    { name: 'create sends written notes', state: { notes: 'Back door' }, editing: false, has: true, value: 'Back door' },
  ])('$name', ({ state, editing, has, value }) => {
    const body = bodyOf(state, editing);
    expect('notes' in body).toBe(has);
    expect(body.notes).toBe(value);
  });

  it.each([
    { state: { discountValue: '10' }, expected: { type: 'percentage', amount: 0.1 } },
    { state: { discountType: 'fixed', discountValue: '12.5' }, expected: { type: 'fixed', amount: 12.5 } },
    { state: { discountValue: '0' }, expected: undefined },
  ])('discount $state.discountValue is sent as $expected', ({ state, expected }) => {
    expect(bodyOf(state as Partial<EditorState>).discount).toEqual(expected);
  });

  it.each([
    { state: { warrantyOn: true, warrantyYears: '2.4' }, expected: 2 },
    { state: { warrantyOn: true, warrantyYears: '' }, expected: null },
    { state: { warrantyOn: false, warrantyYears: '3' }, expected: null },
  ])('warranty $state is $expected years', ({ state, expected }) => {
    expect(bodyOf(state).extended_warranty_years).toBe(expected);
  });

  describe('sales_rep credits the representative chosen', () => {
    const OLIVIA: AuthUser = { id: 'u-1', username: 'olivia.owner', name: 'Olivia Owner', email: 'olivia@harbor.example', groups: [] };
    const GRACE = { id: 'rep-3', name: 'Grace Holm', email: 'grace@harbor.example' };
    const opened = editorStateFor(undefined, OLIVIA, '2024-03-01');
    const stored = aClassicInvoice({ sales_rep: { name: 'Sam Ortiz', username: 'sam.staff', email: 'sam@harbor.example' } });
    it.each([
      { name: 'the auto-filled account', state: opened, expected: { name: 'Olivia Owner', username: 'olivia.owner', email: 'olivia@harbor.example' } },
      { name: 'a saved representative picked over it', state: { ...opened, ...pickedRepresentative(GRACE) }, expected: { name: 'Grace Holm', username: '', email: 'grace@harbor.example' } },
      { name: 'a saved representative without e-mail', state: { ...opened, ...pickedRepresentative({ id: 'rep-4', name: 'Lee Park' }) }, expected: { name: 'Lee Park', username: '' } },
      { name: 'a name typed over it', state: { ...opened, ...typedRepresentative('Grace H') }, expected: { name: 'Grace H', username: '', email: 'olivia@harbor.example' } },
      { name: 'an edited invoice’s stored representative', state: editorStateFor(stored, OLIVIA, '2024-03-01'), expected: { name: 'Sam Ortiz', username: 'sam.staff', email: 'sam@harbor.example' } },
      { name: 'a blank name', state: { ...opened, ...typedRepresentative(' ') }, expected: undefined },
    ])('$name', ({ state, expected }) => {
      expect(bodyOf(state).sales_rep).toEqual(expected);
    });
  });

  it('sends the plan rounded, the customer without empty fields and no row version', () => {
    const body = bodyOf({ planOn: true, termMonths: 6.4, downPayment: '10.005', customerPhone: '555-0100' });
    expect(body.payment_plan).toEqual({ term_months: 6, down_payment: 10.01 });
    expect(body.customer).toEqual({ name: 'Dana Reyes', email: 'dana@example.com', phone: '555-0100' });
    expect(body).not.toHaveProperty('row_version');
    expect(body.line_items[0]).toMatchObject({ quantity: 3, unit_price: 19.99, subtotal: 59.97, msrp: null });
  });
});
