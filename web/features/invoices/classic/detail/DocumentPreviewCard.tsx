import type { InvoiceRecord } from '../model/InvoiceRecord';
import type { InvoiceDocumentView } from './initialDocumentView';
import { InvoicePdfPreview } from './InvoicePdfPreview';

export interface DocumentPreviewCardProps {
  invoice: InvoiceRecord;
  view: InvoiceDocumentView;
  onView: (view: InvoiceDocumentView) => void;
}

/** The document as it prints, as the invoice or as the loading ticket with the customer's copy. */
export function DocumentPreviewCard({ invoice, view, onView }: DocumentPreviewCardProps) {
  return (
    <section className="flex flex-col gap-3 rounded-xl bg-white p-6 shadow-sm">
      <div className="flex flex-wrap items-center justify-between gap-3 print:hidden">
        <div>
          <h2 className="text-lg font-semibold text-slate-900">Print Preview</h2>
          <p className="text-sm text-slate-600">
            Preview of the invoice document. Use the Print and Download buttons above for the final PDF output.
          </p>
        </div>
        <div className="flex gap-2" role="group" aria-label="Document view">
          {(
            [
              ['invoice', 'Invoice'],
              ['delivery-packet', 'Loading Ticket + Customer Copy'],
            ] as const
          ).map(([value, label]) => (
            <button
              key={value}
              type="button"
              aria-pressed={view === value}
              className={`rounded-lg px-3 py-1.5 text-sm font-medium ${view === value ? 'bg-slate-900 text-white' : 'border border-slate-300 bg-white text-slate-700'}`}
              onClick={() => onView(value)}
            >
              {label}
            </button>
          ))}
        </div>
      </div>
      <InvoicePdfPreview invoice={invoice} />
    </section>
  );
}
