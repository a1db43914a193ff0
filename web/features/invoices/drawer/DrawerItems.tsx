import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { formatSerialLine } from '../rules/formatSerialLine';
import type { Invoice } from '../model/Invoice';

export function DrawerItems({ invoice }: { invoice: Invoice }) {
  const { t } = useT('invoices');
  return (
    <section>
      <h3>{t('drawer.items', { count: invoice.lines.length })}</h3>
      <ul className="inv-lines">
        {invoice.lines.map((line) => (
          <li key={line.id}>
            <div className="inv-line-name">
              <strong>{line.productName}</strong>
              {line.serialUnits.length > 0 && <small className="mono">{formatSerialLine(line.serialUnits)}</small>}
              <small className="inv-muted">
                {line.quantity} × {usdFormatter.format(line.unitPrice)}
              </small>
            </div>
            <span className="inv-line-amount">{usdFormatter.format(line.subtotal)}</span>
          </li>
        ))}
        <li className="inv-lines-total">
          <span>{t('drawer.subtotal')}</span>
          <span className="inv-line-amount">{usdFormatter.format(invoice.subtotal)}</span>
        </li>
        <li className="inv-lines-total">
          <span>{t('drawer.taxFees')}</span>
          <span className="inv-line-amount">{usdFormatter.format(invoice.tax)}</span>
        </li>
      </ul>
    </section>
  );
}
