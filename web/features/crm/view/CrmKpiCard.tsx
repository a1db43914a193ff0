import type { LucideIcon } from 'lucide-react';

export type CrmTone = 'green' | 'blue' | 'violet' | 'amber';

interface CrmKpiCardProps {
  icon: LucideIcon;
  tone: CrmTone;
  label: string;
  value: string;
  foot: string;
  alert?: boolean;
}

export function CrmKpiCard({ icon: Icon, tone, label, value, foot, alert }: CrmKpiCardProps) {
  return (
    <article className="crm-kpi">
      <span className={`crm-kpi-icon crm-tone-${tone}`} aria-hidden="true">
        <Icon size={18} />
      </span>
      <div>
        <p className="crm-kpi-label">{label}</p>
        <p className="crm-kpi-value">{value}</p>
        <p className={alert ? 'crm-kpi-foot is-alert' : 'crm-kpi-foot'}>{foot}</p>
      </div>
    </article>
  );
}
