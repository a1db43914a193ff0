import { FileText } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import { useConfirm } from '../../../core/ui/useConfirm';
import { InvoiceStatusBadge } from '../components/InvoiceStatusBadge';
import type { Invoice } from '../model/Invoice';
import type { ContactUpdate } from '../rules/ContactUpdate';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { cancelInvoiceConfirm } from './cancelInvoiceConfirm';
import { deleteDraftConfirm } from './deleteDraftConfirm';
import { DrawerActionBar } from './DrawerActionBar';
import { DrawerAmounts } from './DrawerAmounts';
import { DrawerContactNotice } from './DrawerContactNotice';
import { DrawerDetails } from './DrawerDetails';
import { DrawerItems } from './DrawerItems';
import type { LinkedRecord } from '../section/InvoiceLinks';
import { DrawerLinkedReturns, DrawerLinkedWaivers } from './DrawerLinkedRecords';
import { DrawerPayments } from './DrawerPayments';
import { useDrawerAction } from './useDrawerAction';
import { InvoiceFormError } from '../components/InvoiceFormError';
import '../../../styles/invoices/invoices.css';

type InvoiceCallback = (invoice: Invoice) => Promise<void> | void;

export interface InvoiceDrawerProps {
  invoice: Invoice | null;
  representativeName: string | null;
  onOpenRepresentative?: (id: string) => void;
  linkedReturns?: readonly LinkedRecord[];
  returnableUnits?: number;
  onStartReturn?: InvoiceCallback;
  onOpenReturn?: (returnId: string) => void;
  linkedWaivers?: readonly LinkedRecord[];
  onCreateWaiver?: InvoiceCallback;
  onOpenWaiver?: (waiverId: string) => void;
  onClose: () => void;
  onEdit?: InvoiceCallback;
  onSend?: InvoiceCallback;
  onEmail?: InvoiceCallback;
  onPdf?: InvoiceCallback;
  onCancel?: InvoiceCallback;
  onDelete?: InvoiceCallback;
  contactUpdates?: readonly ContactUpdate[];
  onUpdateContact?: InvoiceCallback;
}

const NO_RECORDS: never[] = [];

/** One invoice's detail panel; every action is the section's callback, the drawer only shows progress and failures. */
export function InvoiceDrawer(props: InvoiceDrawerProps) {
  const { invoice, onClose } = props;
  const { t } = useT('invoices');
  const confirm = useConfirm();
  const action = useDrawerAction(invoice?.id);

  const askAndRun = async (kind: 'cancel' | 'delete', handler: InvoiceCallback | undefined, current: Invoice) => {
    if (!handler) return;
    if (!(await confirm(kind === 'cancel' ? cancelInvoiceConfirm(current) : deleteDraftConfirm(current)))) return;
    await action.run(kind, () => handler(current));
  };

  return (
    <SectionDrawer open={invoice !== null} onClose={onClose} className="inv-drawer" backdropClassName="inv-drawer-backdrop" labelledBy="inv-drawer-number">
      {invoice && (
        <DrawerContent
          {...props}
          invoice={invoice}
          action={action}
          onAskCancel={() => void askAndRun('cancel', props.onCancel, invoice)}
          onAskDelete={() => void askAndRun('delete', props.onDelete, invoice)}
          closeLabel={t('drawer.close')}
        />
      )}
    </SectionDrawer>
  );
}

interface DrawerContentProps extends InvoiceDrawerProps {
  invoice: Invoice;
  action: ReturnType<typeof useDrawerAction>;
  onAskCancel: () => void;
  onAskDelete: () => void;
  closeLabel: string;
}

function DrawerContent(props: DrawerContentProps) {
  const { invoice, action, onClose } = props;
  const { t } = useT('invoices');
  const status = invoiceDisplayStatus(invoice);
  const actions = invoiceActions(invoice);
  const manageError = action.errorIn('manage');
  return (
    <>
      <SectionDrawerHeader className="inv-drawer-header" closeClassName="inv-drawer-close" closeLabel={props.closeLabel} onClose={onClose}>
        <span className="inv-drawer-icon">
          <FileText size={20} aria-hidden="true" />
        </span>
        <div className="inv-drawer-title">
          <span>{t('drawer.eyebrow')}</span>
          <h2 id="inv-drawer-number">{invoice.number}</h2>
        </div>
        <InvoiceStatusBadge status={status} />
      </SectionDrawerHeader>
      <DrawerActionBar {...props} actions={actions} />
      <div className="inv-drawer-body">
        {props.onUpdateContact && invoice.status !== 'Cancelled' && (props.contactUpdates?.length ?? 0) > 0 && (
          <DrawerContactNotice
            invoice={invoice}
            updates={props.contactUpdates ?? NO_RECORDS}
            running={action.running === 'contact'}
            busy={action.running !== null}
            error={action.errorIn('contact')}
            onUpdate={() => void action.run('contact', () => props.onUpdateContact!(invoice))}
          />
        )}
        <DrawerAmounts invoice={invoice} status={status} />
        <DrawerDetails invoice={invoice} representativeName={props.representativeName} onOpenRepresentative={props.onOpenRepresentative} />
        <DrawerItems invoice={invoice} />
        <DrawerLinkedReturns returns={props.linkedReturns ?? NO_RECORDS} onOpen={props.onOpenReturn} />
        <DrawerLinkedWaivers waivers={props.linkedWaivers ?? NO_RECORDS} onOpen={props.onOpenWaiver} />
        <DrawerPayments payments={invoice.payments} />
        {invoice.notes && (
          <section>
            <h3>{t('fields.notes')}</h3>
            <p className="inv-notes">{invoice.notes}</p>
          </section>
        )}
        {(actions.cancel || actions.delete) && (
          <section>
            <h3>{t('drawer.manage')}</h3>
            <div className="inv-manage">
              {actions.cancel && props.onCancel && (
                <button type="button" className="inv-danger-link" disabled={action.running !== null} onClick={props.onAskCancel}>
                  {action.running === 'cancel' ? t('drawer.cancelling') : t('drawer.cancelInvoice')}
                </button>
              )}
              {actions.delete && props.onDelete && (
                <button type="button" className="inv-danger-link" disabled={action.running !== null} onClick={props.onAskDelete}>
                  {action.running === 'delete' ? t('drawer.deleting') : t('drawer.deleteDraft')}
                </button>
              )}
            </div>
            <InvoiceFormError message={manageError} className="inv-drawer-error--manage" />
          </section>
        )}
        {!actions.cancel && status !== 'Cancelled' && status !== 'Paid' && invoice.amountPaid > 0 && <p className="inv-hint inv-muted">{t('drawer.cantCancel')}</p>}
      </div>
    </>
  );
}
