import { ArrowUpRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnOutcomeKey, returnOutcomeLabel, returnReasonLabel } from '../model/returnLabels';
import { returnValue } from '../rules/returnValue';
import { formatReturnDate } from '../section/returnFormats';
import { ReturnResolutionLine } from './ReturnResolutionLine';

/** The return's invoice, customer, product, value, resolution and outcome. */
export function ReturnDetails({ record, onOpenInvoice }: { record: ReturnRecord; onOpenInvoice?: (invoiceNumber: string) => void }) {
  const { t } = useT('returns');
  const money = (amount: number) => usdFormatter.format(amount);
  return (
    <section>
      <h3>{t('drawer.details')}</h3>
      <dl className="ret-details">
        <dt>{t('drawer.invoice')}</dt>
        <dd>
          {onOpenInvoice && record.invoiceId ? (
            <button type="button" className="ret-link" onClick={() => onOpenInvoice(record.invoiceNumber)}>
              {record.invoiceNumber}
              <ArrowUpRight size={13} aria-hidden="true" />
            </button>
          ) : (
            <span className="mono">{record.invoiceNumber}</span>
          )}
          {record.invoiceDate && <small>{t('drawer.sold', { date: formatReturnDate(record.invoiceDate) })}</small>}
        </dd>
        <dt>{t('drawer.customer')}</dt>
        <dd>
          {record.customerName}
          {record.customerEmail && <small>{record.customerEmail}</small>}
          {record.customerPhone && <small>{record.customerPhone}</small>}
        </dd>
        <dt>{t('drawer.product')}</dt>
        <dd>
          {record.productName}
          <small>{t('drawer.returnedOf', { returned: record.returnedQuantity, purchased: record.purchasedQuantity })}</small>
        </dd>
        <dt>{t('drawer.reason')}</dt>
        <dd>{returnReasonLabel(record.reason)}</dd>
        <dt>{t('drawer.value')}</dt>
        <dd>
          {money(returnValue(record))}
          <small>
            {record.returnedQuantity} × {money(record.unitPrice)}
          </small>
        </dd>
        <dt>{t('drawer.resolution')}</dt>
        <dd>
          <ReturnResolutionLine record={record} />
        </dd>
        {record.outcome && (
          <>
            <dt>{t('drawer.outcome')}</dt>
            <dd>
              {returnOutcomeLabel(record.outcome)}
              <small>{t(`drawer.outcomeDetail.${returnOutcomeKey(record.outcome)}`)}</small>
            </dd>
          </>
        )}
      </dl>
    </section>
  );
}
