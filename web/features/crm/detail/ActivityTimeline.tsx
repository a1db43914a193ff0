import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { activityState } from '../format/activityState';
import { compareText } from '../format/compareText';
import { crmShortDate, crmTime } from '../format/crmDates';
import type { CrmActivity } from '../model/crmRecords';
import { ActivityTypeIcon } from '../view/ActivityTypeIcon';
import { CrmEmptyState } from '../view/CrmEmptyState';

/** Latest due first; text order of the timestamps is their time order. */
export function ActivityTimeline({ activities, nav }: { activities: readonly CrmActivity[]; nav: CrmNav }) {
  const crm = useCrm();
  if (activities.length === 0) return <CrmEmptyState title="No activity yet" text="Log a call, email or meeting to start the history." />;
  const latestFirst = [...activities].sort((a, b) => compareText(b.due, a.due));
  return (
    <ol className="crm-timeline">
      {latestFirst.map((activity) => {
        const state = activityState(activity);
        const deal = crm.deal(activity.dealId);
        return (
          <li key={activity.id} className="crm-timeline-row">
            <ActivityTypeIcon type={activity.type} />
            <div className="crm-timeline-body">
              <p className={activity.done ? 'crm-timeline-subject is-done' : 'crm-timeline-subject'}>{activity.subject}</p>
              <p className="crm-timeline-meta">
                {crmShortDate(activity.due)} · {crmTime(activity.due)} · <span className={state === 'Overdue' ? 'crm-overdue' : undefined}>{state}</span>
                {deal && (
                  <>
                    {' · '}
                    <button type="button" className="crm-link-button" onClick={() => nav.openDeal(deal.id)}>
                      {deal.title}
                    </button>
                  </>
                )}
              </p>
              {activity.notes && <p className="crm-timeline-notes">{activity.notes}</p>}
            </div>
            <input
              type="checkbox"
              className="crm-timeline-check"
              checked={activity.done}
              aria-label={`Mark "${activity.subject}" as done`}
              onChange={() => crm.toggleActivity(activity.id)}
            />
          </li>
        );
      })}
    </ol>
  );
}
