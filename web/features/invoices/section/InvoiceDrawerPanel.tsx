import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { InvoiceDrawer } from '../drawer/InvoiceDrawer';
import type { Invoice } from '../model/Invoice';
import { invoiceContactUpdates } from '../rules/invoiceContactUpdates';
import type { useInvoiceActions } from './useInvoiceActions';
import type { InvoicesData } from './useInvoicesData';

interface InvoiceDrawerPanelProps {
  data: InvoicesData;
  actions: ReturnType<typeof useInvoiceActions>;
  invoice: Invoice | null;
  onNavigate?: OnNavigate;
  onClose: () => void;
  onEdit: (invoice: Invoice) => void;
  onSend: (invoice: Invoice) => void;
  onPdf: (invoice: Invoice) => void;
}

/** The drawer with what the section knows of the invoice: its representative, returns, waivers and customer. */
export function InvoiceDrawerPanel({ data, actions, invoice, onNavigate, onClose, onEdit, onSend, onPdf }: InvoiceDrawerPanelProps) {
  const navigate = onNavigate;
  return (
    <InvoiceDrawer
      invoice={invoice}
      representativeName={data.representativeName(invoice?.representativeId)}
      linkedReturns={invoice ? data.returns.of(invoice.id) : undefined}
      returnableUnits={invoice ? data.returns.returnableUnits(invoice) : 0}
      linkedWaivers={invoice ? data.waivers.of(invoice.id) : undefined}
      contactUpdates={invoice ? invoiceContactUpdates(invoice, data.customerOf(invoice)) : []}
      onClose={onClose}
      onEdit={onEdit}
      onSend={onSend}
      onEmail={actions.emailFromDrawer}
      onPdf={onPdf}
      onCancel={actions.cancelInvoice}
      onDelete={async (draft) => {
        await actions.removeDraft(draft);
        onClose();
      }}
      onUpdateContact={actions.updateContact}
      onOpenRepresentative={navigate && ((representativeId) => navigate('representatives', { section: 'representatives', action: 'show-representative', representativeId }))}
      onStartReturn={navigate && ((target) => navigate('returns', { section: 'returns', action: 'new-return', invoiceId: target.id }))}
      onOpenReturn={navigate && ((returnId) => navigate('returns', { section: 'returns', action: 'show-return', returnId }))}
      onCreateWaiver={navigate && ((target) => navigate('waivers', { section: 'waivers', action: 'new-waiver', invoiceId: target.id }))}
      onOpenWaiver={navigate && ((waiverId) => navigate('waivers', { section: 'waivers', action: 'show-waiver', waiverId }))}
    />
  );
}
