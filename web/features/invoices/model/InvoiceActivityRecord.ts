import type { InvoicePaymentRecord, InvoiceRecord } from './InvoiceRecord';

type ActivityPayment = Pick<InvoicePaymentRecord, 'amount' | 'paid_at' | 'created_at'>;

/**
 * What the other domains read of every invoice of the workspace (the customers' counts, the representatives'
 * sales): whose it is, when, how much and what was paid. Lines and contact snapshots are left out, so the
 * session can hold the workspace's invoices at a fraction of their size.
 */
export type InvoiceActivityRecord = Pick<
  InvoiceRecord,
  'id' | 'invoice_number' | 'status' | 'customer_id' | 'snapshot_customer_name' | 'representative_id' | 'invoice_date' | 'subtotal' | 'total' | 'discount_amount' | 'amount_paid' | 'balance_due'
> & { payments?: ActivityPayment[] | null };

const OPTIONAL_FIELDS = ['customer_id', 'snapshot_customer_name', 'representative_id', 'subtotal', 'total', 'discount_amount', 'amount_paid', 'balance_due'] as const;

/** The activity of one record; a field the record lacks stays absent, as its readers tell absent from zero. */
export function invoiceActivityOf(record: InvoiceRecord): InvoiceActivityRecord {
  const activity: InvoiceActivityRecord = { id: record.id, invoice_number: record.invoice_number, status: record.status, invoice_date: record.invoice_date };
  const fields = activity as Record<string, unknown>;
  for (const field of OPTIONAL_FIELDS) if (field in record) fields[field] = record[field];
  if (record.payments) activity.payments = record.payments.map(({ amount, paid_at, created_at }) => ({ amount, paid_at, created_at }));
  return activity;
}

const activityOfAnswers = new WeakMap<readonly InvoiceRecord[], InvoiceActivityRecord[]>();

/** The activity of an answer, made once: an answer the service says is unchanged is the body held, read again. */
export function activityOfAnswer(records: readonly InvoiceRecord[]): InvoiceActivityRecord[] {
  let activity = activityOfAnswers.get(records);
  if (!activity) activityOfAnswers.set(records, (activity = records.map(invoiceActivityOf)));
  return activity;
}
