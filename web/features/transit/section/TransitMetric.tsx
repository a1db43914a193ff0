import type { ReactNode } from 'react';

export interface TransitMetricProps {
  icon: ReactNode;
  tone: 'blue' | 'amber' | 'neutral' | 'green';
  label: string;
  value: string;
  detail: string;
  loading: boolean;
}

export function TransitMetric({ icon, tone, label, value, detail, loading }: TransitMetricProps) {
  return (
    <article className="metric">
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span>{label}</span>
        <strong>{loading ? '—' : value}</strong>
        <small>{detail}</small>
      </div>
    </article>
  );
}
