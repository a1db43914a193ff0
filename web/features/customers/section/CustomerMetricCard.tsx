import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { MetricTone } from '../../../core/section/MetricCard';

interface Props {
  icon: ReactNode;
  tone: MetricTone;
  label: string;
  value: string;
  detail: string;
  loading: boolean;
  failed: boolean;
  onClick?: () => void;
}

/** A summary card; with a click handler, and once the directory is there, a button that applies its filter. */
export function CustomerMetricCard({ icon, tone, label, value, detail, loading, failed, onClick }: Props) {
  const { t } = useT('customers');
  const pending = loading || failed;
  const shownValue = pending ? '—' : value;
  const body = (
    <>
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span>{label}</span>
        <strong>{shownValue}</strong>
        <small>{loading ? t('metrics.loading') : failed ? t('metrics.notAvailable') : detail}</small>
        {onClick && !pending && <em className="cus-metric-view">{t('metrics.view')}</em>}
      </div>
    </>
  );
  if (!onClick || pending) return <article className="metric">{body}</article>;
  return (
    <button type="button" className="metric cus-metric-link" aria-label={t('metrics.aria', { label, value: shownValue })} onClick={onClick}>
      {body}
    </button>
  );
}
