import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceDueText } from '../rules/invoiceDueText';
import { paidShare } from './paidShare';

export function DrawerAmounts({ invoice, status }: { invoice: Invoice; status: InvoiceStatus }) {
  const { t } = useT('invoices');
  const percent = Math.round(paidShare(invoice) * 100);
  const due = invoiceDueText(invoice);
  const overdue = status === 'Overdue';
  return (
    <section className="inv-amounts-block">
      <dl className="inv-amounts">
        <div>
          <dt>{t('drawer.total')}</dt>
          <dd>{usdFormatter.format(invoice.total)}</dd>
        </div>
        <div>
          <dt>{t('drawer.paid')}</dt>
          <dd>{usdFormatter.format(invoice.amountPaid)}</dd>
        </div>
        <div>
          <dt>{t('drawer.balanceDue')}</dt>
          <dd className={invoice.balanceDue > 0 && overdue ? 'inv-danger' : undefined}>{usdFormatter.format(invoice.balanceDue)}</dd>
        </div>
      </dl>
      {status !== 'Cancelled' && status !== 'Draft' && (
        <div className="inv-paid-track" title={t('drawer.paidShare', { percent })}>
          <span style={{ width: `${percent}%` }} />
        </div>
      )}
      {due && <p className={overdue ? 'inv-danger' : 'inv-muted'}>{due}</p>}
    </section>
  );
}
