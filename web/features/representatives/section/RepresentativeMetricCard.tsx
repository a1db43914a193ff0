import type { ReactNode } from 'react';
import type { MetricTone } from '../../../core/section/MetricCard';
import { InfoHint } from '../../../core/ui/InfoHint';

interface Props {
  icon: ReactNode;
  tone: MetricTone;
  label: string;
  value: string;
  detail: string;
  loading: boolean;
  compact?: boolean;
  hint?: string;
}

export function RepresentativeMetricCard({ icon, tone, label, value, detail, loading, compact = false, hint }: Props) {
  return (
    <article className="metric" aria-label={label}>
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span className="rep-metric-label">
          {label}
          {hint && <InfoHint label={label} text={hint} />}
        </span>
        <strong className={compact ? 'rep-metric-compact' : undefined}>{loading ? '—' : value}</strong>
        <small>{detail}</small>
      </div>
    </article>
  );
}
