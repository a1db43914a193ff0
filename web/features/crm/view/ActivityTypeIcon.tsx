import { CalendarDays, Mail, Phone, SquareCheckBig, type LucideIcon } from 'lucide-react';
import type { ActivityType } from '../model/crmVocabulary';
import type { CrmTone } from './CrmKpiCard';

const LOOKS: Record<ActivityType, { icon: LucideIcon; tone: CrmTone }> = {
  Call: { icon: Phone, tone: 'green' },
  Email: { icon: Mail, tone: 'blue' },
  Meeting: { icon: CalendarDays, tone: 'violet' },
  Task: { icon: SquareCheckBig, tone: 'amber' },
};

export function ActivityTypeIcon({ type }: { type: ActivityType }) {
  const { icon: Icon, tone } = LOOKS[type];
  return (
    <span className={`crm-activity-icon crm-tone-${tone}`} title={type}>
      <Icon size={15} aria-hidden="true" />
    </span>
  );
}
