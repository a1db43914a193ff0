import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { refundMethodLabel } from '../model/returnLabels';
import { exchangeBalance } from '../rules/exchangeBalance';
import { exchangeDifference, returnValue } from '../rules/returnValue';
import { formatReturnMoment } from '../section/returnFormats';

/** How the return was settled: store credit, a refund, or an exchange and its balance. */
export function ReturnResolutionLine({ record }: { record: ReturnRecord }) {
  const { t } = useT('returns');
  const money = (amount: number) => usdFormatter.format(amount);
  if (record.resolution === 'Store credit') return <>{t('drawer.storeCredit', { amount: money(returnValue(record)) })}</>;
  if (record.resolution === 'Refund') {
    return (
      <>
        {t('drawer.refunded', { amount: money(record.refundAmount ?? returnValue(record)) })}
        <small>
          {refundMethodLabel(record.refundMethod ?? 'Original payment method')}
          {record.refundedAt && ` · ${formatReturnMoment(record.refundedAt)}`}
        </small>
      </>
    );
  }
  const difference = exchangeDifference(record);
  const balance = exchangeBalance(difference);
  return (
    <>
      {t('drawer.exchangedFor', { quantity: record.replacementQuantity ?? 0, product: record.replacementProductName ?? t('drawer.replacementProduct') })}
      <small>
        {balance === 'customerPays'
          ? t('drawer.customerPaid', { amount: money(difference) })
          : balance === 'lower'
            ? t('drawer.lowerNotRefunded', { amount: money(-difference) })
            : t('drawer.evenExchange')}
      </small>
    </>
  );
}
