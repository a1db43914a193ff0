import { activityState } from '../format/activityState';
import type { CrmActivity, CrmDeal } from '../model/crmRecords';
import { isOpenStage } from '../model/crmVocabulary';

/** Counts over every owner's records: open deals, and activities overdue or due today. */
export function navBadges(deals: readonly CrmDeal[], activities: readonly CrmActivity[], now = new Date()) {
  return {
    pipeline: deals.filter((deal) => isOpenStage(deal.stage)).length,
    activities: activities.filter((activity) => {
      const state = activityState(activity, now);
      return state === 'Overdue' || state === 'Today';
    }).length,
  };
}
