import { activityState } from '../format/activityState';
import { crmMoney } from '../format/crmMoney';
import { dayDiff, dayText } from '../format/crmDates';
import type { CrmActivity, CrmDeal } from '../model/crmRecords';
import { isOpenStage } from '../model/crmVocabulary';

export type CrmNotificationTarget = { kind: 'activities' } | { kind: 'deal'; dealId: string };

export interface CrmNotification {
  id: string;
  title: string;
  meta: string;
  target: CrmNotificationTarget;
}

const CLOSING_SOON_DAYS = 7;

/** Overdue activities of every owner first, then open deals closing within a week, each in list order. */
export function crmNotifications(activities: readonly CrmActivity[], deals: readonly CrmDeal[], now = new Date()): CrmNotification[] {
  const overdue = activities
    .filter((activity) => activityState(activity, now) === 'Overdue')
    .map<CrmNotification>((activity) => ({
      id: activity.id,
      title: `Overdue: ${activity.subject}`,
      meta: dayText(activity.due, now),
      target: { kind: 'activities' },
    }));
  const closing = deals
    .filter((deal) => {
      if (!isOpenStage(deal.stage)) return false;
      const days = dayDiff(deal.expectedClose, now);
      return days >= 0 && days <= CLOSING_SOON_DAYS;
    })
    .map<CrmNotification>((deal) => ({
      id: deal.id,
      title: `${deal.title} closes ${dayText(deal.expectedClose, now).toLowerCase()}`,
      meta: crmMoney(deal.value),
      target: { kind: 'deal', dealId: deal.id },
    }));
  return [...overdue, ...closing];
}
