import type { Dispatch, SetStateAction } from 'react';
import { useT } from '../../../core/i18n/useT';
import { EditInvoiceDialog } from '../components/EditInvoiceDialog';
import { IssueInvoiceDialog } from '../components/IssueInvoiceDialog';
import { RecordPaymentDialog } from '../drawer/RecordPaymentDialog';
import { InvoiceForm } from '../form/InvoiceForm';
import type { Invoice } from '../model/Invoice';
import { invoiceDialog, type InvoiceDialog } from './invoiceDialog';
import { InvoicePdfPreview } from './InvoicePdfPreview';
import type { useFormProducts } from './useFormProducts';
import type { useInvoiceActions } from './useInvoiceActions';
import type { InvoicesData } from './useInvoicesData';

export interface InvoiceDialogsProps {
  dialog: InvoiceDialog;
  setDialog: Dispatch<SetStateAction<InvoiceDialog>>;
  byId: (id: string | null) => Invoice | null;
  data: InvoicesData;
  actions: ReturnType<typeof useInvoiceActions>;
  formProducts: ReturnType<typeof useFormProducts>;
  show: (message: string) => void;
}

/** The section's dialogs over the list and the drawer, drawn from its one dialog state. */
export function InvoiceDialogs({ dialog, setDialog, byId, data, actions, formProducts, show }: InvoiceDialogsProps) {
  const { t } = useT('invoices');
  const close = (...kinds: InvoiceDialog['kind'][]) => () => setDialog((current) => invoiceDialog.close(current, ...kinds));
  const issuing = byId(invoiceDialog.idOf(dialog, 'issue'));
  const editing = byId(invoiceDialog.idOf(dialog, 'edit'));
  const paying = byId(invoiceDialog.idOf(dialog, 'payment'));
  const previewing = byId(invoiceDialog.idOf(dialog, 'pdf'));
  const draftEditing = byId(invoiceDialog.idOf(dialog, 'draft'));
  // A new invoice's form is mounted only while open, so each one starts fresh; the preset customer goes with it.
  const newForm = dialog.kind === 'new' ? dialog : null;

  return (
    <>
      {issuing && (
        <IssueInvoiceDialog
          invoice={issuing}
          onCancel={close('issue')}
          onIssue={async (withEmail) => {
            await actions.issueInvoice(issuing, withEmail);
            close('issue')();
          }}
        />
      )}
      {editing && (
        <EditInvoiceDialog
          invoice={editing}
          representatives={data.representatives}
          onClose={close('edit')}
          onSubmit={async (changes) => {
            await actions.submitEdit(editing, changes);
            close('edit')();
          }}
        />
      )}
      {paying && (
        <RecordPaymentDialog
          invoice={paying}
          onClose={close('payment')}
          onSubmit={async (payment, key) => {
            await actions.submitPayment(paying, payment, key);
            close('payment')();
          }}
        />
      )}
      {previewing && (
        <InvoicePdfPreview
          invoice={previewing}
          representative={data.representativeName(previewing.representativeId)}
          onClose={close('pdf')}
          onDownloaded={() => show(t('toast.pdfDownloaded', { number: previewing.number }))}
        />
      )}
      {(newForm || draftEditing) && (
        <InvoiceForm
          key={draftEditing?.id ?? 'new'}
          open
          onClose={close('new', 'draft')}
          service={data.formService}
          customers={data.customerDirectory}
          representatives={data.representatives}
          representativesUnavailable={data.unavailable.has('representatives')}
          products={formProducts.products}
          productsFailed={formProducts.failed}
          onRetryProducts={formProducts.retry}
          customerId={newForm?.customerId}
          draft={draftEditing ?? undefined}
          onSaved={(values, result, command, options) => void actions.afterNewInvoice(values, result, command, options)}
          onSaveDraft={draftEditing ? (changes, options) => actions.saveDraftEdit(draftEditing, changes, options) : undefined}
        />
      )}
    </>
  );
}
