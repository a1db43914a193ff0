import type { InvoiceRecord } from '../model/InvoiceRecord';

/** A sent one-line invoice of the older shape with no charges; tests override what they look at. */
export function aClassicInvoice(overrides: Partial<InvoiceRecord> = {}): InvoiceRecord {
  return {
    id: 'inv-1',
    invoice_number: 'INV-1001',
    status: 'sent',
    customer: { name: 'Dana Reyes', email: 'dana@example.com' },
    invoice_date: '2024-03-01',
    due_date: '2024-03-31',
    line_items: [
      { product_id: 'p-1', product_name: 'Chest freezer', serial_numbers: ['SN-1'], quantity: 1, unit_price: 500, msrp: null, subtotal: 500 },
    ],
    tax_rate: 0.06,
    subtotal: 500,
    tax: 30,
    total: 530,
    delivery_fee: 0,
    installation_fee: 0,
    discount_amount: 0,
    amount_paid: 0,
    balance_due: 530,
    payments: [],
    print_delivery_packet: false,
    show_msrp: false,
    extended_warranty_years: null,
    notes: '',
    created_at: '2024-03-01T15:00:00Z',
    updated_at: '2024-03-01T15:00:00Z',
    ...overrides,
  };
}
