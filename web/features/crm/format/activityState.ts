import type { CrmActivity } from '../model/crmRecords';
import { dayDiff } from './crmDates';

export type ActivityState = 'Completed' | 'Overdue' | 'Today' | 'Upcoming';

/** By calendar day: an activity due earlier today and not done is still "Today". */
export function activityState(activity: Pick<CrmActivity, 'done' | 'due'>, now = new Date()): ActivityState {
  if (activity.done) return 'Completed';
  const days = dayDiff(activity.due, now);
  if (days < 0) return 'Overdue';
  return days === 0 ? 'Today' : 'Upcoming';
}
