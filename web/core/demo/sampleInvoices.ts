import type { SampleInvoiceStore } from './sampleInvoiceCustomers';

export interface SampleInvoiceLine {
  sku: string;
  quantity: number;
}

export interface SampleInvoice {
  /** Index into the store's sample invoice customers. */
  customer: number;
  /** Sample representative number; 0 for none. */
  representative: number;
  /** Days before today of the invoice date. */
  daysAgo: number;
  /** Payment term in days; 0 is due on receipt. */
  termDays: number;
  status: 'Draft' | 'Sent' | 'Paid' | 'Cancelled';
  lines: readonly SampleInvoiceLine[];
  /** Share paid, 0 to 1. */
  paidShare: number;
}

const invoice = (
  customer: number,
  representative: number,
  daysAgo: number,
  termDays: number,
  status: SampleInvoice['status'],
  lines: [string, number][],
  paidShare: number,
): SampleInvoice => ({ customer, representative, daysAgo, termDays, status, lines: lines.map(([sku, quantity]) => ({ sku, quantity })), paidShare });

/** Each demo store's first invoices, dated relative to today; any other store uses `main`'s. */
export const SAMPLE_INVOICES: Readonly<Record<SampleInvoiceStore, readonly SampleInvoice[]>> = {
  main: [
    invoice(0, 1, 1, 30, 'Draft', [['QMH-1042', 4], ['QMH-1541', 10]], 0),
    invoice(1, 2, 3, 30, 'Sent', [['QMH-1907', 2], ['QMH-2754', 3]], 0),
    invoice(2, 3, 6, 15, 'Sent', [['QMH-0884', 8]], 0.4),
    invoice(3, 2, 12, 15, 'Sent', [['QMH-3208', 2], ['QMH-1042', 3]], 0),
    invoice(4, 4, 20, 15, 'Sent', [['QMH-0884', 4], ['QMH-1907', 1]], 0),
    invoice(0, 1, 26, 15, 'Sent', [['QMH-2754', 6]], 0.5),
    invoice(1, 3, 9, 30, 'Paid', [['QMH-1042', 6]], 1),
    invoice(2, 2, 18, 15, 'Paid', [['QMH-3208', 1], ['QMH-1541', 20]], 1),
    invoice(3, 1, 35, 30, 'Paid', [['QMH-0884', 12]], 1),
    invoice(4, 4, 48, 30, 'Paid', [['QMH-1907', 3], ['QMH-2754', 2]], 1),
    invoice(0, 2, 62, 30, 'Paid', [['QMH-1042', 10]], 1),
    invoice(1, 0, 15, 15, 'Cancelled', [['QMH-2310', 5]], 0),
  ],
  north: [
    invoice(0, 1, 2, 15, 'Draft', [['QMH-0884', 4]], 0),
    invoice(1, 2, 5, 30, 'Sent', [['QMH-1907', 2], ['QMH-3208', 1]], 0),
    invoice(2, 1, 22, 15, 'Sent', [['QMH-1541', 30]], 0.3),
    invoice(0, 2, 11, 15, 'Paid', [['QMH-0884', 4], ['QMH-2754', 1]], 1),
    invoice(1, 1, 40, 30, 'Paid', [['QMH-1042', 5]], 1),
  ],
  express: [
    invoice(0, 1, 1, 7, 'Sent', [['QMH-2754', 2]], 0),
    invoice(1, 2, 10, 7, 'Sent', [['QMH-1541', 12]], 0),
    invoice(2, 2, 4, 0, 'Paid', [['QMH-1042', 1]], 1),
    invoice(2, 1, 16, 0, 'Paid', [['QMH-0884', 2]], 1),
  ],
};
