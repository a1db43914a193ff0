import type { ReactNode } from 'react';
import { InfoHint } from '../../../core/ui/InfoHint';

export interface AuditMetricCardProps {
  icon: ReactNode;
  tone: 'green' | 'blue' | 'amber' | 'red';
  label: string;
  hint?: string;
  value: string;
  detail: string;
}

export function AuditMetricCard({ icon, tone, label, hint, value, detail }: AuditMetricCardProps) {
  return (
    <article className="metric">
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span className="audit-metric-label">
          {label}
          {hint && <InfoHint label={label} text={hint} />}
        </span>
        <strong>{value}</strong>
        <small className="audit-metric-detail">{detail}</small>
      </div>
    </article>
  );
}
