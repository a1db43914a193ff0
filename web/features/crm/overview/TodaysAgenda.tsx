import { memo } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { activityState } from '../format/activityState';
import { crmTime, dayText } from '../format/crmDates';
import type { CrmActivity, CrmContact } from '../model/crmRecords';
import { ActivityTypeIcon } from '../view/ActivityTypeIcon';
import { CrmEmptyState } from '../view/CrmEmptyState';

interface AgendaRowProps {
  activity: CrmActivity;
  contact: CrmContact | undefined;
  nav: CrmNav;
  onToggle: (activityId: string) => void;
}

/** Drawn again only when its own props change: a change elsewhere leaves the rows as they are. */
const AgendaRow = memo(function AgendaRow({ activity, contact, nav, onToggle }: AgendaRowProps) {
  const overdue = activityState(activity) === 'Overdue';
  return (
    <li className="crm-agenda-row">
      <input
        type="checkbox"
        className="crm-timeline-check"
        checked={activity.done}
        aria-label={`Mark "${activity.subject}" as done`}
        onChange={() => onToggle(activity.id)}
      />
      <ActivityTypeIcon type={activity.type} />
      <span className="crm-record-text">
        <strong>{activity.subject}</strong>
        {contact ? (
          <button type="button" className="crm-link-button" onClick={() => nav.openContact(contact.id)}>
            {contact.name}
          </button>
        ) : (
          <small>No contact</small>
        )}
      </span>
      <small className={overdue ? 'crm-overdue' : 'crm-muted'}>{overdue ? dayText(activity.due) : crmTime(activity.due)}</small>
    </li>
  );
});

export function TodaysAgenda({ followUps, nav }: { followUps: readonly CrmActivity[]; nav: CrmNav }) {
  const crm = useCrm();
  if (followUps.length === 0) return <CrmEmptyState title="You're all caught up" text="No overdue or due-today follow-ups." />;
  return (
    <ul className="crm-agenda">
      {followUps.map((activity) => (
        <AgendaRow key={activity.id} activity={activity} contact={crm.contact(activity.contactId)} nav={nav} onToggle={crm.toggleActivity} />
      ))}
    </ul>
  );
}
