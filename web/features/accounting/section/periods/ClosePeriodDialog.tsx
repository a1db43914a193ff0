import { Lock } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../../core/i18n/useT';
import { AccountingError } from '../../api/AccountingError';
import type { FiscalPeriod } from '../../model/LedgerRecords';
import { formatMonthYear, formatShortDate, formatSignedMoney } from '../accountingFormats';
import { AccountingErrorText } from '../AccountingErrorText';
import { AccountingModal } from '../AccountingModal';
import type { PeriodFigures } from './periodFigures';

export interface ClosePeriodDialogProps {
  period: FiscalPeriod;
  figures: PeriodFigures;
  onClose: () => void;
  /** Answers once the period is closed; fails with the service's error. */
  onConfirm: () => Promise<void>;
}

export function ClosePeriodDialog({ period, figures, onClose, onConfirm }: ClosePeriodDialogProps) {
  const { t } = useT('accounting');
  const [closing, setClosing] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const confirm = async () => {
    setClosing(true);
    setError(null);
    try {
      await onConfirm();
    } catch (failure) {
      setError(failure instanceof AccountingError ? failure.message : t('periods.closeFailed'));
      setClosing(false);
    }
  };
  const footer = (
    <>
      <span className="acc-footer-fill" />
      <button type="button" className="button button--secondary" onClick={onClose}>
        {t('cancel')}
      </button>
      <button type="button" className="button button--danger" disabled={closing} onClick={() => void confirm()}>
        <Lock size={15} aria-hidden="true" />
        {closing ? t('periods.closing') : t('periods.closePeriod')}
      </button>
    </>
  );
  return (
    <AccountingModal eyebrow={t('periods.eyebrow')} title={t('periods.closeTitle', { month: formatMonthYear(period.start) })} onClose={closing ? undefined : onClose} footer={footer}>
      <dl className="acc-details">
        <div>
          <dt>{t('periods.dates')}</dt>
          <dd>
            {formatShortDate(period.start)} – {formatShortDate(period.end)}
          </dd>
        </div>
        <div>
          <dt>{t('periods.postedEntries')}</dt>
          <dd>{figures.posted}</dd>
        </div>
        <div>
          <dt>{t('periods.netIncome')}</dt>
          <dd>{formatSignedMoney(figures.net)}</dd>
        </div>
      </dl>
      {figures.drafts > 0 && <p className="acc-warning">{t('periods.draftsWarning', { count: figures.drafts })}</p>}
      <p className="acc-danger" role="alert">
        {t('periods.cantUndo')}
      </p>
      <p className="acc-muted">{t('periods.afterClosing')}</p>
      <AccountingErrorText error={error} />
    </AccountingModal>
  );
}
