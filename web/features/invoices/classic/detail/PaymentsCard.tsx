import { Loader2 } from 'lucide-react';
import { PRIMARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { formatDate } from '../../../../core/dates/formatDate';
import { formatUsd } from '../../../../core/money/formatUsd';
import type { ClassicPayment, InvoiceRecord } from '../model/InvoiceRecord';

const LONG_DATE: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'long', day: 'numeric' };

interface PaymentsCardProps {
  invoice: InvoiceRecord;
  receiptFor: string | null;
  onRecord: () => void;
  onEdit: (payment: ClassicPayment) => void;
  onDelete: (payment: ClassicPayment) => void;
  onReceipt: (payment: ClassicPayment) => void;
}

function Tile({ label, amount }: { label: string; amount: number }) {
  return (
    <div className="rounded-lg bg-slate-50 p-4">
      <p className="text-xs uppercase text-slate-500">{label}</p>
      <p className="text-xl font-semibold text-slate-900">{formatUsd(amount)}</p>
    </div>
  );
}

export function PaymentsCard({ invoice, receiptFor, onRecord, onEdit, onDelete, onReceipt }: PaymentsCardProps) {
  const payments = [...(invoice.payments ?? [])].sort((a, b) => (b.paid_at ?? '').localeCompare(a.paid_at ?? ''));
  const plan = invoice.payment_plan;
  return (
    <section className="flex flex-col gap-4 rounded-xl bg-white p-6 shadow-sm print:hidden" aria-label="Payments">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div>
          <h2 className="text-lg font-semibold text-slate-900">Payments</h2>
          <p className="text-sm text-slate-600">
            Record down payments and installments — each payment automatically reduces the balance.
          </p>
        </div>
        <button type="button" className={PRIMARY_BUTTON} onClick={onRecord}>
          Record Payment
        </button>
      </div>
      <div className="grid gap-3 sm:grid-cols-3">
        <Tile label="Invoice Total" amount={invoice.total} />
        <Tile label="Amount Paid" amount={invoice.amount_paid ?? 0} />
        <Tile label="Balance Due" amount={invoice.balance_due ?? invoice.total} />
      </div>
      {plan && (
        <div className="rounded-lg border border-slate-200 p-4">
          <p className="font-semibold text-slate-900">Payment plan</p>
          <p className="text-sm text-slate-600">{`${plan.term_months} months • Down payment ${formatUsd(plan.down_payment)}`}</p>
          <ul className="mt-2 flex flex-col gap-1 text-sm">
            {(plan.schedule ?? []).map((entry, index) => (
              <li key={`${entry.due_date}-${index}`} className="flex justify-between gap-3">
                <span className="rounded bg-slate-100 px-2 text-xs">{entry.kind === 'down_payment' ? 'Down payment' : 'Installment'}</span>
                <span className="flex-1">{`Due ${formatDate(entry.due_date, LONG_DATE)}`}</span>
                <span className="font-medium">{formatUsd(entry.amount)}</span>
              </li>
            ))}
          </ul>
        </div>
      )}
      <div>
        <div className="flex items-center justify-between">
          <h3 className="font-semibold text-slate-900">Payment history</h3>
          <span className="text-sm text-slate-500">{`${payments.length} payments`}</span>
        </div>
        {payments.length === 0 ? (
          <p className="text-sm text-slate-500">No payments recorded yet.</p>
        ) : (
          <ul className="mt-2 flex flex-col divide-y divide-slate-100">
            {payments.map((payment) => (
              <li key={payment.id} className="flex flex-wrap items-center justify-between gap-3 py-2" aria-label={`Payment ${payment.id}`}>
                <div>
                  <p className="font-medium text-slate-900">{formatUsd(payment.amount)}</p>
                  <p className="text-sm text-slate-600">
                    {formatDate(payment.paid_at, LONG_DATE)}
                    {payment.method && ` • ${payment.method}`}
                    {payment.note && ` • ${payment.note}`}
                  </p>
                  <p className="text-[10px] uppercase tracking-wide text-slate-400">{payment.id}</p>
                </div>
                <div className="flex gap-2">
                  <button type="button" className={SMALL_BUTTON} onClick={() => onEdit(payment)}>
                    Edit
                  </button>
                  <button type="button" className={SMALL_BUTTON} onClick={() => onDelete(payment)}>
                    Delete
                  </button>
                  <button type="button" className={SMALL_BUTTON} disabled={receiptFor !== null} onClick={() => onReceipt(payment)}>
                    {receiptFor === payment.id ? (
                      <>
                        <Loader2 className="animate-spin" size={12} aria-hidden="true" />
                        Downloading…
                      </>
                    ) : (
                      'Receipt'
                    )}
                  </button>
                </div>
              </li>
            ))}
          </ul>
        )}
      </div>
    </section>
  );
}
