import { translate } from '../../../core/i18n/translate';
import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { refundMethodLabel } from '../model/returnLabels';
import { exchangeBalance } from '../rules/exchangeBalance';
import { returnValue } from '../rules/returnValue';

const line = (key: string, values?: Record<string, unknown>) => translate('returns', `pdf.lines.${key}`, values);

/** Medium date with short time in the current locale. */
export function receiptMoment(iso: string): string {
  return new Intl.DateTimeFormat(currentLocale(), { dateStyle: 'medium', timeStyle: 'short' }).format(new Date(iso));
}

/** How the customer was made whole, one line each, as the receipt prints them. */
export function returnResolutionLines(record: ReturnRecord): string[] {
  const money = (amount: number) => usdFormatter.format(amount);
  if (record.resolution === 'Refund') {
    const lines = [
      line('refundAmount', { amount: money(record.refundAmount ?? returnValue(record)) }),
      line('refundMethod', { method: refundMethodLabel(record.refundMethod ?? 'Original payment method') }),
    ];
    if (record.refundedAt) lines.push(line('refundDate', { date: receiptMoment(record.refundedAt) }));
    return lines;
  }
  if (record.resolution === 'Store credit') return [line('storeCredit', { amount: money(returnValue(record)) })];
  const replacementValue = (record.replacementQuantity ?? 0) * (record.replacementUnitPrice ?? 0);
  const balance = replacementValue - returnValue(record);
  const kind = exchangeBalance(balance);
  return [
    line('replacement', { quantity: record.replacementQuantity ?? 0, product: record.replacementProductName ?? line('notSpecified') }),
    line('replacementValue', { amount: money(replacementValue) }),
    kind === 'even' ? line('evenExchange') : kind === 'customerPays' ? line('customerPaid', { amount: money(balance) }) : line('lower', { amount: money(-balance) }),
  ];
}
