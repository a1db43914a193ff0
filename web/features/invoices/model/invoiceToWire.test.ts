// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { invoiceStatusToWire } from './invoiceStatusToWire';
import type { InvoiceUpdate } from './InvoiceUpdate';
import { invoiceUpdateToWire } from './invoiceUpdateToWire';
import type { NewInvoiceInput } from './NewInvoiceInput';
import { newInvoiceToWire } from './newInvoiceToWire';
import { paymentToWire } from './paymentToWire';

const input = (overrides: Partial<NewInvoiceInput> = {}): NewInvoiceInput => ({
  customerName: 'Ozama Facilities',
  customerEmail: 'purchasing@ozama.example',
  customerAddress: '7 Calle El Conde',
  customerPhone: '(849) 555-0119',
  issueDate: '2026-03-01',
  dueDate: '2026-03-31',
  paymentOption: 'Cash',
  taxRate: 6.875,
  taxAmount: 4.13,
  extraCosts: 0,
  subtotal: 59.997,
  total: 64.13,
  lines: [{ productId: 'p-1', productSku: 'QMH-1042', productName: 'Drill', custom: false, quantity: 3, unitPrice: 19.999, subtotal: 59.997 }],
  ...overrides,
});

describe('newInvoiceToWire', () => {
  it('writes every key, the constants and a line at the invoice’s rate', () => {
    expect(newInvoiceToWire(input())).toEqual({
      representative_id: null,
      invoice_date: '2026-03-01',
      due_date: '2026-03-31',
      discount_amount: '0',
      delivery_fee: '0.00',
      installation_fee: '0',
      fallback_tax_rate: '0.0688',
      print_delivery_packet: false,
      show_msrp: false,
      payment_terms: 'Cash',
      notes: null,
      customer_id: null,
      snapshot_customer_name: 'Ozama Facilities',
      snapshot_customer_email: 'purchasing@ozama.example',
      snapshot_customer_address: '7 Calle El Conde',
      snapshot_customer_phone: '(849) 555-0119',
      line_items: [
        { tenant_inventory_id: 'p-1', snapshot_product_name: 'Drill', snapshot_unit_price: 20, unit_price: 20, quantity: 3, subtotal: 60, serial_units: [], line_tax: 4.13 },
      ],
    });
  });

  it.each([
    [7.25, '0.0725'],
    [6.875, '0.0688'],
    [18, '0.18'],
    [0, '0'],
  ])('sends the rate %s%% as the fraction %s', (rate, fraction) => {
    expect(newInvoiceToWire(input({ taxRate: rate })).fallback_tax_rate).toBe(fraction);
  });

  it.each([
    ['1.005 rounds up', 1.005, '1.01'],
    ['2.675 rounds up', 2.675, '2.68'],
    ['whole dollars keep two decimals', 12, '12.00'],
  ])('extra costs: %s', (_title, extraCosts, text) => {
    expect(newInvoiceToWire(input({ extraCosts })).delivery_fee).toBe(text);
  });

  it('keeps links, plan terms, notes and a serial; a custom line has no product', () => {
    const body = newInvoiceToWire(
      input({
        customerId: 'c-1',
        representativeId: 'r-1',
        notes: 'Leave at the gate',
        paymentOption: 'Payment Plan',
        installmentCount: 6,
        installmentFrequency: 'Monthly',
        taxRate: 10,
        lines: [
          { productSku: '', productName: 'Install', custom: true, quantity: 1, unitPrice: 1.005, subtotal: 1.005 },
          { productId: 'p-2', productSku: 'QMH-0884', productName: 'Tire', serialNumber: 'SN-7', custom: false, quantity: 1, unitPrice: 245, subtotal: 245 },
        ],
      }),
    );
    expect(body).toMatchObject({ customer_id: 'c-1', representative_id: 'r-1', notes: 'Leave at the gate', payment_terms: 'Payment plan: 6 monthly installments' });
    expect(body.line_items).toEqual([
      { tenant_inventory_id: null, snapshot_product_name: 'Install', snapshot_unit_price: 1.01, unit_price: 1.01, quantity: 1, subtotal: 1.01, serial_units: [], line_tax: 0.1 },
      { tenant_inventory_id: 'p-2', snapshot_product_name: 'Tire', snapshot_unit_price: 245, unit_price: 245, quantity: 1, subtotal: 245, serial_units: ['SN-7'], line_tax: 24.5 },
    ]);
  });
});

describe('invoiceUpdateToWire', () => {
  const contact: InvoiceUpdate = { customerName: 'Ozama', customerEmail: '', customerPhone: '1', customerAddress: 'A', dueDate: '2026-04-01', paymentTerms: '', notes: '', representativeId: null };

  it.each<{ title: string; update: InvoiceUpdate; sent: Record<string, unknown>; absent: string[] }>([
    {
      title: 'contact texts only; empty terms and notes become null',
      update: contact,
      sent: { snapshot_customer_name: 'Ozama', snapshot_customer_email: '', due_date: '2026-04-01', payment_terms: null, notes: null, representative_id: null },
      absent: ['customer_id', 'invoice_date', 'delivery_fee', 'fallback_tax_rate', 'line_items', 'row_version'],
    },
    { title: 'a cleared customer link is sent as null', update: { ...contact, customerId: null }, sent: { customer_id: null }, absent: [] },
    { title: 'a new customer link', update: { ...contact, customerId: 'c-2' }, sent: { customer_id: 'c-2' }, absent: [] },
    { title: 'an empty invoice date is not sent', update: { ...contact, invoiceDate: '' }, sent: {}, absent: ['invoice_date'] },
    {
      title: 'amounts, rate and version when given',
      update: { ...contact, invoiceDate: '2026-03-02', extraCosts: 1.005, taxRate: 7.25, rowVersion: 4 },
      sent: { invoice_date: '2026-03-02', delivery_fee: '1.01', fallback_tax_rate: '0.0725', row_version: 4 },
      absent: [],
    },
  ])('$title', ({ update, sent, absent }) => {
    const body = invoiceUpdateToWire(update);
    expect(body).toMatchObject(sent);
    for (const key of absent) expect(JSON.parse(JSON.stringify(body))).not.toHaveProperty(key);
  });

  it('leaves undefined fields out of the JSON', () => {
    expect(Object.keys(JSON.parse(JSON.stringify(invoiceUpdateToWire({ dueDate: '2026-04-01', rowVersion: 2 }))))).toEqual(['due_date', 'row_version']);
  });

  it('writes lines from unit price × quantity and taxes them at the given rate, or none', () => {
    const lines = [{ productId: 'p-1', productName: 'Drill', quantity: 3, unitPrice: 19.999, serialNumber: 'SN-1' }];
    expect(invoiceUpdateToWire({ lines, taxRate: 6.875 }).line_items).toEqual([
      { tenant_inventory_id: 'p-1', snapshot_product_name: 'Drill', snapshot_unit_price: 20, unit_price: 20, quantity: 3, subtotal: 60, serial_units: ['SN-1'], line_tax: 4.13 },
    ]);
    expect(invoiceUpdateToWire({ lines }).line_items).toMatchObject([{ line_tax: 0 }]);
  });
});

describe('payment and status bodies', () => {
  it('sends an empty note as null', () => {
    expect(paymentToWire({ amount: 25.5, paidAt: '2026-03-02', method: 'Card', note: '' })).toEqual({ amount: 25.5, paid_at: '2026-03-02', method: 'Card', note: null });
  });

  it.each([
    ['Pending', 'sent'],
    ['Sent', 'sent'],
    ['Cancelled', 'cancelled'],
    ['Paid', 'paid'],
    ['Draft', 'draft'],
  ] as const)('issues %s as "%s"', (status, wire) => {
    expect(invoiceStatusToWire(status)).toBe(wire);
  });
});
