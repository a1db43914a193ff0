import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { InvoicePayment } from '../model/Invoice';
import { formatInvoiceDate } from '../rules/formatInvoiceDate';
import { paymentMethodLabel } from '../rules/invoiceLabels';

const latestFirst = (a: InvoicePayment, b: InvoicePayment) => (a.paidAt < b.paidAt ? 1 : a.paidAt > b.paidAt ? -1 : 0);

export function DrawerPayments({ payments }: { payments: readonly InvoicePayment[] }) {
  const { t } = useT('invoices');
  return (
    <section>
      <h3>{t('drawer.payments', { count: payments.length })}</h3>
      {payments.length === 0 ? (
        <p className="inv-muted">{t('drawer.noPayments')}</p>
      ) : (
        <ol className="inv-payments">
          {[...payments].sort(latestFirst).map((payment) => (
            <li key={payment.id}>
              <strong>{usdFormatter.format(payment.amount)}</strong>
              <small>
                {[formatInvoiceDate(payment.paidAt), payment.method ? paymentMethodLabel(payment.method) : t('drawer.payment'), payment.note]
                  .filter(Boolean)
                  .join(' · ')}
              </small>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
