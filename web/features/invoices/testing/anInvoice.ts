import type { Invoice } from '../model/Invoice';

/** An issued, unpaid, not yet e-mailed invoice of 100.00 due on 2026-03-20; tests change what they look at. */
export function anInvoice(overrides: Partial<Invoice> = {}): Invoice {
  return {
    id: 'inv-1',
    number: 'INV-2026-0001',
    status: 'Sent',
    customerName: 'Cibao Builders Group',
    customerEmail: 'orders@cibaobuilders.example',
    customerPhone: '(809) 555-0142',
    customerAddress: '44 Calle Duarte, Santo Domingo',
    representativeId: null,
    invoiceDate: '2026-03-01',
    dueDate: '2026-03-20',
    paymentTerms: 'Net 19',
    notes: '',
    subtotal: 100,
    tax: 0,
    total: 100,
    warrantyYears: null,
    amountPaid: 0,
    balanceDue: 100,
    sentAt: '2026-03-01T14:00:00.000Z',
    emailedAt: null,
    emailAttemptedAt: null,
    paidAt: null,
    emailStatus: null,
    emailError: null,
    lines: [],
    payments: [],
    rowVersion: 1,
    createdAt: '2026-03-01T14:00:00.000Z',
    updatedAt: '2026-03-01T14:00:00.000Z',
    ...overrides,
  };
}
