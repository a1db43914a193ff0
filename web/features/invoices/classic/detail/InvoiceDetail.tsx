import { useMemo, useState } from 'react';
import { DANGER_BUTTON, ERROR_BOX } from '../../../../core/classic/classicButtons';
import { formatDate } from '../../../../core/dates/formatDate';
import { STATUS_LABELS } from '../list/StatusPill';
import type { ClassicInvoiceStatus, InvoiceRecord } from '../model/InvoiceRecord';
import { DetailDialog } from './DetailDialog';
import { DialogField } from './DialogField';
import { DocumentPreviewCard } from './DocumentPreviewCard';
import { invoiceForView } from './initialDocumentView';
import { InvoiceDetailHeader } from './InvoiceDetailHeader';
import { InvoiceReturnHistory } from './InvoiceReturnHistory';
import { PaymentDialogs, type PaymentDialog } from './PaymentDialogs';
import { classicStatusOptions } from './paymentsKeepInvoice';
import { PaymentsCard } from './PaymentsCard';
import { useDetailMessages } from './useDetailMessages';
import { useDetailRecord } from './useDetailRecord';
import { useDocumentActions } from './useDocumentActions';
import { usePaymentActions } from './usePaymentActions';
import { useStatusAndDelete } from './useStatusAndDelete';

/** The one dialog open over the invoice, if any. */
type OpenDialog = { kind: 'none' } | { kind: 'email' } | { kind: 'status' } | { kind: 'delete' } | PaymentDialog;
const NONE: OpenDialog = { kind: 'none' };

interface InvoiceDetailProps {
  invoice: InvoiceRecord;
  onBack: () => void;
  onEdit: () => void;
}

const LONG_DATE: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'long', day: 'numeric' };

export function InvoiceDetail({ invoice: listed, onBack, onEdit }: InvoiceDetailProps) {
  const [recipient, setRecipient] = useState(listed.customer?.email ?? '');
  const [dialog, setDialog] = useState<OpenDialog>(NONE);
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
    setDialog(NONE);
  };
  const closeWhen = (done: boolean) => {
    if (done) setDialog(NONE);
  };

  return (
    <div className="flex flex-col gap-6">
      <InvoiceDetailHeader
        invoice={invoice}
        documents={documents}
        onBack={onBack}
        onEdit={onEdit}
        onEmail={() => open({ kind: 'email' })}
        onStatus={() => open({ kind: 'status' })}
        onDelete={() => open({ kind: 'delete' })}
      />

      {messages.success && (
        <div role="status" className="rounded-lg border border-green-200 bg-green-50 px-4 py-3 text-sm text-green-800 print:hidden">
          <p>{messages.success.text}</p>
          {messages.success.detail && <p className="text-xs">{messages.success.detail}</p>}
        </div>
      )}
      {messages.error && dialog.kind === 'none' && (
        <div role="alert" className={`${ERROR_BOX} print:hidden`}>
          {messages.error}
        </div>
      )}

      <PaymentsCard
        invoice={invoice}
        receiptFor={payments.receiptFor}
        onRecord={() => open({ kind: 'record' })}
        onEdit={(payment) => {
          payments.startEdit(payment);
          setDialog({ kind: 'edit-payment' });
        }}
        onDelete={(payment) => open({ kind: 'delete-payment', paymentId: payment.id })}
        onReceipt={(payment) => void payments.downloadReceipt(payment.id)}
      />

      <InvoiceReturnHistory invoiceId={invoice.id} />

      <DocumentPreviewCard invoice={documentInvoice} view={view} onView={setView} />

      <footer className="flex flex-wrap gap-4 text-xs text-slate-500 print:hidden">
        <span>{`Created: ${formatDate(invoice.created_at, LONG_DATE)}`}</span>
        <span>{`Updated: ${formatDate(invoice.updated_at, LONG_DATE)}`}</span>
        {invoice.sent_at && <span>{`Sent: ${formatDate(invoice.sent_at, LONG_DATE)}`}</span>}
        {invoice.paid_at && <span>{`Paid: ${formatDate(invoice.paid_at, LONG_DATE)}`}</span>}
      </footer>

      {dialog.kind === 'email' && (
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
      {dialog.kind === 'status' && (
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
              {classicStatusOptions(invoice).map((value) => (
                <option key={value} value={value}>
                  {STATUS_LABELS[value]}
                </option>
              ))}
            </select>
          </label>
        </DetailDialog>
      )}
      {dialog.kind === 'delete' && (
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
              setDialog(NONE);
              onBack();
            }
          }}
        >
          <p className="text-sm text-slate-600">{`Are you sure you want to delete invoice ${invoice.invoice_number}? This action cannot be undone.`}</p>
        </DetailDialog>
      )}
      {(dialog.kind === 'record' || dialog.kind === 'edit-payment' || dialog.kind === 'delete-payment') && (
        <PaymentDialogs dialog={dialog} payments={payments} error={messages.error} busy={busy} onCancel={close} closeWhen={closeWhen} />
      )}
    </div>
  );
}
