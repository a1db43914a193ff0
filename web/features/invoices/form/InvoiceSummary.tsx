import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { InvoiceFormTotals } from './invoiceFormTotals';

export function InvoiceSummary({ totals, rate, extraCosts }: { totals: InvoiceFormTotals; rate: number; extraCosts: number }) {
  const { t } = useT('invoices');
  const rows: Array<[string, number]> = [
    [t('form.summary.subtotal'), totals.subtotal],
    [t('form.summary.tax', { rate }), totals.tax],
    [t('form.summary.extraCosts'), extraCosts],
    [t('form.summary.total'), totals.total],
  ];
  return (
    <dl className="new-invoice-summary">
      {rows.map(([label, amount]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{usdFormatter.format(amount)}</dd>
        </div>
      ))}
    </dl>
  );
}
