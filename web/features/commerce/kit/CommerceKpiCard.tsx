import type { ReactNode } from 'react';

export type KpiTone = 'green' | 'amber' | 'blue' | 'violet';

export function CommerceKpiCard({ icon, tone, label, value, foot, alert = false }: { icon: ReactNode; tone: KpiTone; label: string; value: ReactNode; foot: ReactNode; alert?: boolean }) {
  return (
    <article className="commerce-kpi">
      <span className={`kpi-icon ${tone}`} aria-hidden="true">
        {icon}
      </span>
      <div>
        <p className="kpi-label">{label}</p>
        <p className="kpi-value">{value}</p>
        <p className={alert ? 'kpi-foot attention' : 'kpi-foot'}>
          {alert ? <span className="kpi-dot" aria-hidden="true" /> : null}
          {foot}
        </p>
      </div>
    </article>
  );
}
