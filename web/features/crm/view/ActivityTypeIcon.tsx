import { CalendarDays, Mail, Phone, SquareCheckBig, type LucideIcon } from 'lucide-react';
import type { ActivityType } from '../model/crmVocabulary';

const ICONS: Record<ActivityType, LucideIcon> = {
  Call: Phone,
  Email: Mail,
  Meeting: CalendarDays,
  Task: SquareCheckBig,
};

export function ActivityTypeIcon({ type }: { type: ActivityType }) {
  const Icon = ICONS[type];
  return (
    <span className={`crm-activity-icon crm-activity-${type.toLowerCase()}`} title={type}>
      <Icon size={15} aria-hidden="true" />
    </span>
  );
}
