import { merchandiseStatusLabel, type ClassicReturnInvoice, type ClassicReturnLine } from './classicReturnTypes';
import { CARD } from './classicStyles';
import type { ReturnNotes } from './useReturnNotes';

/** The return as it will be recorded, before saving. */
export function ReturnSummaryPreview({ invoice, line, notes }: { invoice: ClassicReturnInvoice; line: ClassicReturnLine | null; notes: ReturnNotes }) {
  const teamNotes = [notes.conditionNotes, notes.internalNotes].filter((text) => text.trim()).join('\n\n');
  const rows: [string, string][] = [
    ['Invoice', invoice.invoice_number],
    ['Customer', invoice.customer.name],
    ['Item', line?.product_name ?? 'Select merchandise'],
    ['Current Status', merchandiseStatusLabel(notes.status)],
    ['Return Reason', notes.reason.trim() || 'No return reason captured yet.'],
    ['Condition and Team Notes', teamNotes || 'No merchandise notes captured yet.'],
  ];
  return (
    <section className={CARD}>
      <h2 className="text-lg font-semibold">Return Summary Preview</h2>
      <dl className="mt-3 grid gap-2 text-sm">
        {rows.map(([term, value]) => (
          <div key={term}>
            <dt className="text-xs font-semibold uppercase text-slate-500">{term}</dt>
            <dd className="whitespace-pre-line">{value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
