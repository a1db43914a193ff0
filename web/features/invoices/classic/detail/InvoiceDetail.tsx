import { ArrowLeft } from 'lucide-react';
import { useMemo, useState } from 'react';
import { DANGER_BUTTON, ERROR_BOX, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { formatDate } from '../../../../core/dates/formatDate';
import { StatusPill, STATUS_LABELS } from '../list/StatusPill';
import { CLASSIC_INVOICE_STATUSES, type ClassicInvoiceStatus, type InvoiceRecord } from '../model/InvoiceRecord';
import { DetailDialog } from './DetailDialog';
import { DialogField } from './DialogField';
import { invoiceForView } from './initialDocumentView';
import { InvoicePdfPreview } from './InvoicePdfPreview';
import { InvoiceReturnHistory } from './InvoiceReturnHistory';
import { PaymentsCard } from './PaymentsCard';
import { useDetailMessages } from './useDetailMessages';
import { useDetailRecord } from './useDetailRecord';
import { useDocumentActions } from './useDocumentActions';
import { usePaymentActions } from './usePaymentActions';
import { useStatusAndDelete } from './useStatusAndDelete';

type OpenDialog = 'email' | 'status' | 'delete' | 'record' | 'edit-payment' | 'delete-payment' | null;

interface InvoiceDetailProps {
  invoice: InvoiceRecord;
  onBack: () => void;
  onEdit: () => void;
}

const LONG_DATE: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'long', day: 'numeric' };
const AMBER_PILL = 'rounded-full bg-amber-100 px-3 py-1 text-sm font-semibold text-amber-800';

export function InvoiceDetail({ invoice: listed, onBack, onEdit }: InvoiceDetailProps) {
  const [recipient, setRecipient] = useState(listed.customer?.email ?? '');
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [paymentToDelete, setPaymentToDelete] = useState<string | null>(null);
  const messages = useDetailMessages();
  const { invoice, setInvoice, view, setView } = useDetailRecord(listed, (fetched) =>
    setRecipient(fetched.customer?.email ?? ''),
  );
  const statusActions = useStatusAndDelete(invoice, setInvoice, messages);
  const documentInvoice = useMemo(() => invoiceForView(invoice, view), [invoice, view]);
  const documents = useDocumentActions(documentInvoice, messages);
  const payments = usePaymentActions(invoice, setInvoice, messages);
  const busy = statusActions.busy || payments.busy || documents.sending;

  const open = (next: OpenDialog) => {
    messages.setError(null);
    setDialog(next);
  };
  const close = () => {
    messages.setError(null);
    setDialog(null);
  };
  const closeWhen = (done: boolean) => {
    if (done) setDialog(null);
  };

  return (
    <div className="flex flex-col gap-6">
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
          <button type="button" className={SECONDARY_BUTTON} onClick={() => open('email')}>
            Send Email
          </button>
          <button type="button" className={SECONDARY_BUTTON} onClick={() => open('status')}>
            Update Status
          </button>
          <button type="button" className={DANGER_BUTTON} onClick={() => open('delete')}>
            Delete
          </button>
        </div>
      </header>

      {messages.success && (
        <div role="status" className="rounded-lg border border-green-200 bg-green-50 px-4 py-3 text-sm text-green-800 print:hidden">
          <p>{messages.success.text}</p>
          {messages.success.detail && <p className="text-xs">{messages.success.detail}</p>}
        </div>
      )}
      {messages.error && !dialog && (
        <div role="alert" className={`${ERROR_BOX} print:hidden`}>
          {messages.error}
        </div>
      )}

      <PaymentsCard
        invoice={invoice}
        receiptFor={payments.receiptFor}
        onRecord={() => open('record')}
        onEdit={(payment) => {
          payments.startEdit(payment);
          setDialog('edit-payment');
        }}
        onDelete={(payment) => {
          setPaymentToDelete(payment.id);
          open('delete-payment');
        }}
        onReceipt={(payment) => void payments.downloadReceipt(payment.id)}
      />

      <InvoiceReturnHistory invoiceId={invoice.id} />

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
                onClick={() => setView(value)}
              >
                {label}
              </button>
            ))}
          </div>
        </div>
        <InvoicePdfPreview invoice={documentInvoice} />
      </section>

      <footer className="flex flex-wrap gap-4 text-xs text-slate-500 print:hidden">
        <span>{`Created: ${formatDate(invoice.created_at, LONG_DATE)}`}</span>
        <span>{`Updated: ${formatDate(invoice.updated_at, LONG_DATE)}`}</span>
        {invoice.sent_at && <span>{`Sent: ${formatDate(invoice.sent_at, LONG_DATE)}`}</span>}
        {invoice.paid_at && <span>{`Paid: ${formatDate(invoice.paid_at, LONG_DATE)}`}</span>}
      </footer>

      {dialog === 'email' && (
        <DetailDialog
          title="Send Invoice via Email"
          error={messages.error}
          busy={busy}
          confirmLabel="Send Email"
          busyLabel="Sending..."
          onCancel={close}
          onConfirm={async () => closeWhen(await documents.sendEmail(recipient))}
        >
          <DialogField label="Recipient Email" type="email" value={recipient} onChange={setRecipient} placeholder="customer@example.com" />
        </DetailDialog>
      )}
      {dialog === 'status' && (
        <DetailDialog
          title="Update Invoice Status"
          error={messages.error}
          busy={busy}
          confirmLabel="Update Status"
          busyLabel="Updating..."
          onCancel={() => {
            statusActions.setChosenStatus(invoice.status);
            close();
          }}
          onConfirm={async () => closeWhen(await statusActions.updateStatus())}
        >
          <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
            New Status
            <select
              className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
              value={statusActions.chosenStatus}
              onChange={(event) => statusActions.setChosenStatus(event.target.value as ClassicInvoiceStatus)}
            >
              {CLASSIC_INVOICE_STATUSES.map((value) => (
                <option key={value} value={value}>
                  {STATUS_LABELS[value]}
                </option>
              ))}
            </select>
          </label>
        </DetailDialog>
      )}
      {dialog === 'delete' && (
        <DetailDialog
          title="Delete Invoice"
          error={messages.error}
          busy={busy}
          confirmLabel="Delete"
          busyLabel="Deleting..."
          confirmClassName={DANGER_BUTTON}
          onCancel={close}
          onConfirm={async () => {
            if (await statusActions.remove()) {
              setDialog(null);
              onBack();
            }
          }}
        >
          <p className="text-sm text-slate-600">{`Are you sure you want to delete invoice ${invoice.invoice_number}? This action cannot be undone.`}</p>
        </DetailDialog>
      )}
      {dialog === 'record' && (
        <DetailDialog
          title="Record Payment"
          error={messages.error}
          busy={busy}
          confirmLabel="Record Payment"
          busyLabel="Saving..."
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.record())}
        >
          <DialogField label="Amount" value={payments.form.amount} placeholder="0.00" onChange={(amount) => payments.setForm({ ...payments.form, amount })} />
          <DialogField label="Method (optional)" value={payments.form.method} placeholder="Cash, card, Zelle, ACH..." onChange={(method) => payments.setForm({ ...payments.form, method })} />
          <DialogField label="Note (optional)" value={payments.form.note} placeholder="Down payment, installment #2, etc." onChange={(note) => payments.setForm({ ...payments.form, note })} />
        </DetailDialog>
      )}
      {dialog === 'edit-payment' && payments.editing && (
        <DetailDialog
          title="Edit Payment"
          error={messages.error}
          busy={busy}
          confirmLabel="Update Payment"
          busyLabel="Saving..."
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.saveEdit())}
        >
          <DialogField label="Amount" value={payments.editing.amount} onChange={(amount) => payments.setEditing({ ...payments.editing!, amount })} />
          <DialogField label="Payment Date (optional)" type="datetime-local" value={payments.editing.paidAt} onChange={(paidAt) => payments.setEditing({ ...payments.editing!, paidAt })} />
          <DialogField label="Method (optional)" value={payments.editing.method} onChange={(method) => payments.setEditing({ ...payments.editing!, method })} />
          <DialogField label="Note (optional)" value={payments.editing.note} placeholder="Reference, memo, etc." onChange={(note) => payments.setEditing({ ...payments.editing!, note })} />
        </DetailDialog>
      )}
      {dialog === 'delete-payment' && paymentToDelete && (
        <DetailDialog
          title="Delete payment?"
          error={messages.error}
          busy={busy}
          confirmLabel="Delete Payment"
          busyLabel="Deleting..."
          confirmClassName={DANGER_BUTTON}
          onCancel={close}
          onConfirm={async () => closeWhen(await payments.remove(paymentToDelete))}
        >
          <p className="text-sm text-slate-600">This will remove the recorded payment and update the invoice balance.</p>
        </DetailDialog>
      )}
    </div>
  );
}
