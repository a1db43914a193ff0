import { SAMPLE_PRODUCTS } from '../../../core/demo/sampleProducts';
import { staff } from '../../../core/demo/sampleStaff';
import type { Invoice } from '../../invoices/index';
import type { ReturnOutcome, ReturnReason, ReturnRecord, ReturnResolution, ReturnStatus } from '../model/ReturnRecord';
import { returnedLineFields } from '../model/returnedLineFields';
import { isReturnableInvoice } from '../rules/isReturnableInvoice';

type SeedRow = [status: ReturnStatus, resolution: ReturnResolution, reason: ReturnReason, daysAgo: number, outcome: ReturnOutcome | null, replacementSku?: string];

export const RETURN_SEED: readonly SeedRow[] = [
  ['Received', 'Store credit', 'Defective', 0, null],
  ['Pending inspection', 'Exchange', 'Damaged in delivery', 2, null],
  ['Needs repair', 'Store credit', 'Defective', 5, null],
  ['On hold', 'Store credit', 'Not as described', 8, null],
  ['Complete', 'Exchange', 'Changed mind', 12, 'Restocked', 'QMH-2754'],
  ['Complete', 'Store credit', 'Damaged in delivery', 20, 'Written off'],
];

/** The statuses each seeded status passed through, oldest first; a written-off return was found damaged instead. */
export const RETURN_SEED_PATHS: Readonly<Record<ReturnStatus, readonly ReturnStatus[]>> = {
  Received: ['Received'],
  'Pending inspection': ['Received', 'Pending inspection'],
  'Restock candidate': ['Received', 'Pending inspection', 'Restock candidate'],
  'Needs repair': ['Received', 'Pending inspection', 'Needs repair'],
  Damaged: ['Received', 'Pending inspection', 'Damaged'],
  'On hold': ['Received', 'Pending inspection', 'On hold'],
  Complete: ['Received', 'Pending inspection', 'Restock candidate', 'Complete'],
};

const seedPath = (status: ReturnStatus, outcome: ReturnOutcome | null): ReturnStatus[] =>
  RETURN_SEED_PATHS[status].map((entered) => (entered === 'Restock candidate' && outcome === 'Written off' ? 'Damaged' : entered));

export const RETURN_SEED_NOTES: Readonly<Partial<Record<ReturnStatus, string>>> = {
  Received: 'Return received at the counter.',
  'Pending inspection': 'Moved to the inspection bench.',
  'Needs repair': 'Motor fault confirmed during inspection.',
  'On hold': 'Waiting for the customer to bring the original packaging.',
};

const FIRST_NOTE = 'Customer says it stopped charging after two days.';
const MAX_SEEDED = 6;
const byInvoiceDateDesc = (a: Invoice, b: Invoice) => (a.invoiceDate < b.invoiceDate ? 1 : a.invoiceDate > b.invoiceDate ? -1 : 0);

function historyTime(today: Date, daysAgo: number, step: number): string {
  const days = Math.max(0, daysAgo - step);
  return new Date(today.getFullYear(), today.getMonth(), today.getDate() - days, 10 + step, 20, 0, 0).toISOString();
}

function completionNote(outcome: ReturnOutcome | null): string {
  return outcome === 'Restocked' ? 'Inspected and returned to stock.' : 'Not resellable; written off.';
}

/** Up to six demo returns, one per recent returnable invoice, on its first line; none is a refund. */
export function seedReturns(invoices: readonly Invoice[], actor: string, today: Date = new Date()): ReturnRecord[] {
  const candidates = invoices.filter((invoice) => isReturnableInvoice(invoice) && invoice.lines.length > 0).sort(byInvoiceDateDesc);
  const inspector = staff(2);
  return RETURN_SEED.slice(0, Math.min(MAX_SEEDED, candidates.length)).map(([status, resolution, reason, daysAgo, outcome, sku], i) => {
    const invoice = candidates[i];
    const line = invoice.lines[0];
    const path = seedPath(status, outcome);
    const history = path.map((entered, k) => ({
      status: entered,
      at: historyTime(today, daysAgo, k),
      by: k === 0 ? actor : inspector,
      note: entered === 'Complete' && outcome ? completionNote(outcome) : (RETURN_SEED_NOTES[entered] ?? ''),
    }));
    const replacement = resolution === 'Exchange' ? SAMPLE_PRODUCTS.find((product) => product.sku === (sku ?? line.productId)) : undefined;
    return {
      id: `ret-seed-${i + 1}-${invoice.id}`,
      number: `RMA-${history[0].at.slice(0, 4)}-${String(i + 41).padStart(4, '0')}`,
      status,
      resolution,
      reason,
      ...returnedLineFields(invoice, line),
      returnedQuantity: 1,
      replacementProductId: replacement?.sku ?? null,
      replacementProductName: replacement?.name ?? null,
      replacementQuantity: replacement ? 1 : null,
      replacementUnitPrice: replacement?.unitPrice ?? null,
      refundMethod: null,
      refundAmount: null,
      refundedAt: null,
      outcome,
      notes: i === 0 ? FIRST_NOTE : '',
      history,
      createdBy: actor,
      rowVersion: history.length,
      createdAt: history[0].at,
      updatedAt: history[history.length - 1].at,
    };
  });
}
