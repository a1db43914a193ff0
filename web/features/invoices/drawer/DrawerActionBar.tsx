import { FileDown, FileSignature, Mail, Pencil, RotateCcw, Send } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { useConfirm } from '../../../core/ui/useConfirm';
import type { Invoice } from '../model/Invoice';
import type { InvoiceActions } from '../rules/invoiceActions';
import type { InvoiceDrawerProps } from './InvoiceDrawer';
import type { useDrawerAction } from './useDrawerAction';
import { InvoiceFormError } from '../components/InvoiceFormError';

interface DrawerActionBarProps extends InvoiceDrawerProps {
  invoice: Invoice;
  actions: InvoiceActions;
  action: ReturnType<typeof useDrawerAction>;
}

export function DrawerActionBar({ invoice, actions, action, onSend, onEmail, onEdit, onPdf, onStartReturn, onCreateWaiver, returnableUnits = 0 }: DrawerActionBarProps) {
  const { t } = useT('invoices');
  const confirm = useConfirm();
  const busy = action.running !== null;
  const cancelled = invoice.status === 'Cancelled';
  const error = action.errorIn('actions');

  const emailWithConfirmation = async () => {
    const email = invoice.customerEmail.trim();
    if (!email) {
      action.showError('actions', t('drawer.noEmail'));
      return;
    }
    const kind = actions.remind ? 'Reminder' : 'Invoice';
    const confirmed = await confirm({
      title: t(`drawer.email.title${kind}`),
      message: (
        <>
          {t(`drawer.email.message${kind}`)} <strong>{invoice.number}</strong> {t('drawer.email.to')} <strong>{email}</strong>.
        </>
      ),
      confirmLabel: t(`drawer.email.confirm${kind}`),
      cancelLabel: t('drawer.email.notNow'),
    });
    if (confirmed && onEmail) await action.run('email', () => onEmail(invoice));
  };

  return (
    <>
      <div className="inv-drawer-actions">
        {actions.send && onSend && (
          <button type="button" className="button button--primary button--sm" disabled={busy} onClick={() => void onSend(invoice)}>
            <Send size={14} aria-hidden="true" />
            {t('drawer.createInvoice')}
          </button>
        )}
        {actions.email && onEmail && (
          <button type="button" className="button button--secondary button--sm" disabled={busy} onClick={() => void emailWithConfirmation()}>
            <Mail size={14} aria-hidden="true" />
            {action.running === 'email' ? t('drawer.sending') : actions.remind ? t('drawer.sendReminder') : t('drawer.emailInvoice')}
          </button>
        )}
        {onEdit && !cancelled && (
          <button type="button" className="button button--secondary button--sm" onClick={() => void onEdit(invoice)}>
            <Pencil size={14} aria-hidden="true" />
            {invoice.status === 'Draft' ? t('drawer.editDraft') : t('drawer.editDetails')}
          </button>
        )}
        {actions.pdf && onPdf && (
          <button type="button" className="button button--secondary button--sm" disabled={busy} onClick={() => void action.run('pdf', () => onPdf(invoice))}>
            <FileDown size={14} aria-hidden="true" />
            {action.running === 'pdf' ? t('drawer.preparing') : t('drawer.pdf')}
          </button>
        )}
        {onStartReturn && returnableUnits > 0 && (
          <button type="button" className="button button--secondary button--sm" onClick={() => void onStartReturn(invoice)}>
            <RotateCcw size={14} aria-hidden="true" />
            {t('drawer.startReturn')}
          </button>
        )}
        {onCreateWaiver && !cancelled && (
          <button type="button" className="button button--secondary button--sm" onClick={() => void onCreateWaiver(invoice)}>
            <FileSignature size={14} aria-hidden="true" />
            {t('drawer.createWaiver')}
          </button>
        )}
      </div>
      <InvoiceFormError message={error} className="inv-drawer-error--actions" />
    </>
  );
}
