import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { Invoice, InvoiceLine } from '../../invoices/index';
import { refundMethodLabel, returnReasonLabel } from '../model/returnLabels';
import { exchangeBalance } from '../rules/exchangeBalance';
import { formatReturnDate } from '../section/returnFormats';
import type { WizardDraft } from './wizardDraft';

interface Props {
  invoice: Invoice;
  line: InvoiceLine;
  draft: WizardDraft;
  amount: number;
  difference: number;
  replacementName: string | null;
}

export function ReviewStep({ invoice, line, draft, amount, difference, replacementName }: Props) {
  const { t } = useT('returns');
  const money = (value: number) => usdFormatter.format(value);
  const balance = exchangeBalance(difference);
  const resolution =
    draft.resolution === 'Store credit'
      ? t('wizard.reviewStep.storeCredit', { amount: money(amount) })
      : draft.resolution === 'Refund'
        ? `${t('wizard.reviewStep.refund', { amount: money(amount) })} · ${refundMethodLabel(draft.refundMethod)}`
        : `${t('wizard.reviewStep.exchange', { quantity: draft.replacementQty, product: replacementName ?? '' })} · ${
            balance === 'customerPays'
              ? t('wizard.reviewStep.customerPays', { amount: money(difference) })
              : balance === 'lower'
                ? t('wizard.reviewStep.lowerNotRefunded', { amount: money(-difference) })
                : t('wizard.reviewStep.evenExchange')
          }`;
  const notes = draft.notes.trim();
  const footnotes = [
    t('policyNote'),
    t('wizard.reviewStep.invoiceUnchanged'),
    ...(draft.resolution === 'Exchange' ? [t('wizard.reviewStep.replacementLeaves')] : []),
    ...(draft.resolution === 'Refund' ? [t('wizard.reviewStep.refundRecorded')] : []),
  ];
  return (
    <div className="ret-step">
      <dl className="ret-review">
        <dt>{t('wizard.reviewStep.invoice')}</dt>
        <dd>{`${invoice.number} · ${formatReturnDate(invoice.invoiceDate)}`}</dd>
        <dt>{t('wizard.reviewStep.customer')}</dt>
        <dd>{invoice.customerName}</dd>
        <dt>{t('wizard.reviewStep.returning')}</dt>
        <dd>{`${draft.quantity} × ${line.productName} (${money(amount)})`}</dd>
        <dt>{t('wizard.reviewStep.reason')}</dt>
        <dd>{returnReasonLabel(draft.reason)}</dd>
        <dt>{t('wizard.reviewStep.resolution')}</dt>
        <dd>{resolution}</dd>
        {notes && (
          <>
            <dt>{t('wizard.reviewStep.notes')}</dt>
            <dd>{notes}</dd>
          </>
        )}
      </dl>
      <p className="ret-policy">{footnotes.join(' ')}</p>
    </div>
  );
}
