import { ArrowLeft } from 'lucide-react';
import { DANGER_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { StatusPill } from '../list/StatusPill';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { holdsPayments, PAYMENTS_KEEP_INVOICE } from './paymentsKeepInvoice';
import type { useDocumentActions } from './useDocumentActions';

export interface InvoiceDetailHeaderProps {
  invoice: InvoiceRecord;
  documents: ReturnType<typeof useDocumentActions>;
  onBack: () => void;
  onEdit: () => void;
  onEmail: () => void;
  onStatus: () => void;
  onDelete: () => void;
}

const AMBER_PILL = 'rounded-full bg-amber-100 px-3 py-1 text-sm font-semibold text-amber-800';

/** The invoice's number and state, and what can be done with it. */
export function InvoiceDetailHeader({ invoice, documents, onBack, onEdit, onEmail, onStatus, onDelete }: InvoiceDetailHeaderProps) {
  return (
    <header className="flex flex-wrap items-center justify-between gap-4 print:hidden">
      <div className="flex flex-wrap items-center gap-3">
        <button type="button" className={SECONDARY_BUTTON} onClick={onBack}>
          <ArrowLeft size={16} aria-hidden="true" />
          Back to List
        </button>
        <h1 className="text-2xl font-bold text-primary-darkest">{invoice.invoice_number}</h1>
        <StatusPill status={invoice.status} large />
        {invoice.has_returns && <span className={AMBER_PILL}>Return processed</span>}
        {invoice.has_exchanges && <span className={AMBER_PILL}>Exchange processed</span>}
      </div>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={SECONDARY_BUTTON} onClick={onEdit}>
          Edit
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={() => void documents.print()}>
          {documents.printing ? 'Preparing…' : 'Print'}
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={() => void documents.download()}>
          {documents.downloading ? 'Downloading…' : 'Download'}
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={onEmail}>
          Send Email
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={onStatus}>
          Update Status
        </button>
        <button
          type="button"
          className={DANGER_BUTTON}
          disabled={holdsPayments(invoice)}
          title={holdsPayments(invoice) ? PAYMENTS_KEEP_INVOICE : undefined}
          onClick={onDelete}
        >
          Delete
        </button>
      </div>
    </header>
  );
}
