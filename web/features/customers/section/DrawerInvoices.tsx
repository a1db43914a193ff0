import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { InvoiceStatusBadge, type Invoice, formatInvoiceDate, invoiceDisplayStatus } from '../../invoices/index';
import type { CustomerInvoicePanel } from './CustomerInvoicePanel';

interface Props {
  invoices: CustomerInvoicePanel;
  storeName: string;
  onOpenInvoice?: (invoice: Invoice) => void;
  onRetry: () => void;
}

/** The customer's amounts and five newest invoices in the current store. */
export function DrawerInvoices({ invoices, storeName, onOpenInvoice, onRetry }: Props) {
  const { t } = useT('customers');
  const ready = invoices.status === 'ready' ? invoices : null;
  return (
    <>
      <div className="cus-amounts">
        <div>
          <span>{t('drawer.invoicesIn', { store: storeName })}</span>
          <strong>{ready ? ready.count : '—'}</strong>
        </div>
        <div className={ready && ready.outstanding > 0 ? 'cus-owed' : undefined}>
          <span>{t('drawer.outstanding')}</span>
          <strong>{ready ? usdFormatter.format(ready.outstanding) : '—'}</strong>
        </div>
      </div>
      <h3>{t('drawer.recentInvoices')}</h3>
      {invoices.status === 'loading' && <p className="cus-muted">{t('drawer.loadingInvoices')}</p>}
      {invoices.status === 'error' && (
        <p className="cus-muted">
          {t('drawer.invoicesFailed')}{' '}
          <button type="button" className="cus-inline-link" onClick={onRetry}>
            {t('drawer.retry')}
          </button>
        </p>
      )}
      {ready && ready.recent.length === 0 && <p className="cus-muted">{t('drawer.noInvoices', { store: storeName })}</p>}
      {ready && ready.recent.length > 0 && (
        <ul className="cus-invoice-list">
          {ready.recent.map((invoice) => (
            <li key={invoice.id}>
              <button type="button" aria-label={t('drawer.openInvoice', { number: invoice.number })} disabled={!onOpenInvoice} onClick={() => onOpenInvoice?.(invoice)}>
                <span className="mono">{invoice.number}</span>
                <span className="cus-muted">{formatInvoiceDate(invoice.invoiceDate)}</span>
                <InvoiceStatusBadge status={invoiceDisplayStatus(invoice)} />
                <strong>{invoice.balanceDue > 0 ? t('drawer.amountDue', { amount: usdFormatter.format(invoice.balanceDue) }) : usdFormatter.format(invoice.total)}</strong>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}
