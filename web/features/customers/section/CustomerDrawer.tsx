import { FilePlus2, Mail, Pencil } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import type { Invoice } from '../../invoices/index';
import type { Customer } from '../model/Customer';
import { CustomerAvatar } from './CustomerAvatar';
import type { CustomerInvoicePanel } from './CustomerInvoicePanel';
import { CustomerStatusBadge } from './CustomerStatusBadge';
import { DrawerInvoices } from './DrawerInvoices';

interface Props {
  customer: Customer | null;
  invoices: CustomerInvoicePanel;
  storeName: string;
  onClose: () => void;
  onEdit: (customer: Customer) => void;
  onCreateInvoice: (customer: Customer) => void;
  onOpenInvoice?: (invoice: Invoice) => void;
  onRetryInvoices: () => void;
  onToggleStatus: (customer: Customer) => Promise<void>;
  onDelete: (customer: Customer) => Promise<void>;
}

type Running = 'status' | 'delete' | null;

export function CustomerDrawer({ customer, invoices, storeName, onClose, onEdit, onCreateInvoice, onOpenInvoice, onRetryInvoices, onToggleStatus, onDelete }: Props) {
  const { t } = useT('customers');
  const [confirming, setConfirming] = useState(false);
  const [running, setRunning] = useState<Running>(null);
  const open = customer !== null;

  useEffect(() => {
    setConfirming(false);
    setRunning(null);
  }, [customer?.id]);

  const run = async (which: Exclude<Running, null>, action: () => Promise<void>) => {
    if (running) return;
    setRunning(which);
    try {
      await action();
    } finally {
      setRunning(null);
    }
  };

  const notSet = (value: string) => value || t('drawer.notSet');
  const city = customer ? [customer.location, customer.state].filter(Boolean).join(', ') : '';

  return (
    <SectionDrawer open={open} onClose={onClose} className="cus-drawer" backdropClassName="cus-drawer-backdrop" label={t('drawer.aria')}>
      {customer && (
        <>
          <SectionDrawerHeader className="cus-drawer-header" closeClassName="cus-icon-button" closeLabel={t('drawer.close')} onClose={onClose}>
            <CustomerAvatar name={customer.name} size="lg" />
            <div className="cus-drawer-title">
              <p className="eyebrow">{customer.company || t('drawer.eyebrow')}</p>
              <h2>{customer.name}</h2>
              <CustomerStatusBadge status={customer.status} />
            </div>
          </SectionDrawerHeader>
          <div className="cus-drawer-actions">
            <button
              type="button"
              className="cus-action cus-action--primary"
              disabled={customer.status === 'Inactive'}
              title={customer.status === 'Inactive' ? t('drawer.reactivateToInvoice') : undefined}
              onClick={() => onCreateInvoice(customer)}
            >
              <FilePlus2 size={16} aria-hidden="true" />
              {t('drawer.newInvoice')}
            </button>
            <button type="button" className="cus-action" onClick={() => onEdit(customer)}>
              <Pencil size={16} aria-hidden="true" />
              {t('drawer.edit')}
            </button>
            {customer.email && (
              <a className="cus-action" href={`mailto:${customer.email}`}>
                <Mail size={16} aria-hidden="true" />
                {t('drawer.email')}
              </a>
            )}
          </div>
          <div className="cus-drawer-body">
            <DrawerInvoices invoices={invoices} storeName={storeName} onOpenInvoice={onOpenInvoice} onRetry={onRetryInvoices} />
            <h3>{t('drawer.contact')}</h3>
            <dl className="cus-details">
              <dt>{t('drawer.company')}</dt>
              <dd>{notSet(customer.company)}</dd>
              <dt>{t('drawer.email')}</dt>
              <dd>{customer.email ? <a className="cus-mail" href={`mailto:${customer.email}`}>{customer.email}</a> : t('drawer.notSet')}</dd>
              <dt>{t('drawer.phone')}</dt>
              <dd>{customer.phone ? <a className="cus-link" href={`tel:${customer.phone.replace(/\s+/g, '')}`}>{customer.phone}</a> : t('drawer.notSet')}</dd>
              <dt>{t('drawer.city')}</dt>
              <dd>{notSet(city)}</dd>
              <dt>{t('drawer.address')}</dt>
              <dd>{notSet(customer.address)}</dd>
            </dl>
            <h3>{t('drawer.manage')}</h3>
            {confirming ? (
              <div className="cus-confirm" role="alert">
                <p>{t('drawer.deleteConfirm', { name: customer.name })}</p>
                <div>
                  <button type="button" className="cus-danger-link" disabled={running !== null} onClick={() => void run('delete', () => onDelete(customer))}>
                    {running === 'delete' ? t('drawer.deleting') : t('drawer.delete')}
                  </button>
                  <button type="button" className="cus-neutral-link" disabled={running !== null} onClick={() => setConfirming(false)}>
                    {t('drawer.keep')}
                  </button>
                </div>
              </div>
            ) : (
              <div className="cus-manage">
                <button type="button" className="cus-neutral-link" disabled={running !== null} onClick={() => void run('status', () => onToggleStatus(customer))}>
                  {running === 'status' ? t('drawer.updating') : customer.status === 'Active' ? t('drawer.markInactive') : t('drawer.reactivate')}
                </button>
                <button type="button" className="cus-danger-link" disabled={running !== null} onClick={() => setConfirming(true)}>
                  {t('drawer.deleteCustomer')}
                </button>
              </div>
            )}
          </div>
        </>
      )}
    </SectionDrawer>
  );
}
