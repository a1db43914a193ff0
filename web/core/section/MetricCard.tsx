import type { ReactNode } from 'react';

export type MetricTone = 'green' | 'blue' | 'amber' | 'red' | 'neutral';

export function MetricCard({
  icon,
  tone,
  label,
  value,
  detail,
}: {
  icon: ReactNode;
  tone: MetricTone;
  label: string;
  value: string;
  detail: string;
}) {
  return (
    <article className="metric">
      <div className={`metric-icon metric-icon--${tone}`}>{icon}</div>
      <div>
        <span>{label}</span>
        <strong>{value}</strong>
        <small>{detail}</small>
      </div>
    </article>
  );
}
