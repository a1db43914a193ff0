import { ChevronRight, type LucideIcon } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

export interface WaiverMetricCardProps {
  icon: LucideIcon;
  tone: 'amber' | 'green' | 'blue' | 'neutral';
  label: string;
  value: string;
  detail: string;
  loading: boolean;
  onClick?: () => void;
  actionLabel?: string;
}

export function WaiverMetricCard({ icon: Icon, tone, label, value, detail, loading, onClick, actionLabel }: WaiverMetricCardProps) {
  const { t } = useT('waivers');
  const shown = loading ? '—' : value;
  const body = (
    <>
      <span className={`metric-icon metric-icon--${tone}`}>
        <Icon size={18} aria-hidden="true" />
      </span>
      <div>
        <span>{label}</span>
        <strong>{shown}</strong>
        <small>{detail}</small>
      </div>
    </>
  );
  if (!onClick) return <article className="metric">{body}</article>;
  return (
    <button
      type="button"
      className="metric wvr-metric-link"
      aria-label={t('metrics.ariaLabel', { label, value: loading ? t('metrics.loading') : value, action: actionLabel })}
      onClick={onClick}
    >
      {body}
      <span className="wvr-metric-view" aria-hidden="true">
        {t('metrics.view')}
        <ChevronRight size={14} />
      </span>
    </button>
  );
}
