import { activityState } from '../format/activityState';
import { compareText } from '../format/compareText';
import { dayDiff } from '../format/crmDates';
import type { CrmActivity, CrmDeal, CrmOwner } from '../model/crmRecords';
import { isOpenStage, OPEN_DEAL_STAGES, STAGE_PROBABILITY, type DealStage } from '../model/crmVocabulary';

const CLOSING_WINDOW_DAYS = 30;
const CLOSING_LIST_LENGTH = 6;

const closesThisMonth = (deal: CrmDeal, now: Date) => {
  const closed = new Date(deal.expectedClose);
  return closed.getFullYear() === now.getFullYear() && closed.getMonth() === now.getMonth();
};

const sumOf = (deals: readonly CrmDeal[]) => deals.reduce((sum, deal) => sum + deal.value, 0);

export interface OverviewFigures {
  openCount: number;
  openValue: number;
  forecast: number;
  wonThisMonthCount: number;
  wonThisMonthValue: number;
  winRate: number;
  stageRows: { stage: DealStage; count: number; value: number }[];
  barScale: number;
  closingSoon: CrmDeal[];
  followUps: CrmActivity[];
  overdueFollowUps: number;
  leaderboard: { owner: CrmOwner; won: number; percent: number }[];
}

/** Every owner's records; the clock decides the month, the closing window and the follow-ups. */
export function overviewFigures(deals: readonly CrmDeal[], activities: readonly CrmActivity[], owners: readonly CrmOwner[], now = new Date()): OverviewFigures {
  const open = deals.filter((deal) => isOpenStage(deal.stage));
  const wonThisMonth = deals.filter((deal) => deal.stage === 'Won' && closesThisMonth(deal, now));
  const won = deals.filter((deal) => deal.stage === 'Won').length;
  const lost = deals.filter((deal) => deal.stage === 'Lost').length;
  const stageRows = OPEN_DEAL_STAGES.map((stage) => {
    const inStage = open.filter((deal) => deal.stage === stage);
    return { stage, count: inStage.length, value: sumOf(inStage) };
  });
  const followUps = activities
    .filter((activity) => ['Overdue', 'Today'].includes(activityState(activity, now)))
    .sort((a, b) => compareText(a.due, b.due));
  const leaderboard = owners
    .map((owner) => {
      const ownerWon = sumOf(wonThisMonth.filter((deal) => deal.ownerId === owner.id));
      return { owner, won: ownerWon, percent: owner.monthlyTarget > 0 ? Math.min(100, Math.round((ownerWon / owner.monthlyTarget) * 100)) : 0 };
    })
    // A stable sort: equal sums keep the owners' order.
    .sort((a, b) => b.won - a.won);
  return {
    openCount: open.length,
    openValue: sumOf(open),
    forecast: open.reduce((sum, deal) => sum + deal.value * STAGE_PROBABILITY[deal.stage], 0),
    wonThisMonthCount: wonThisMonth.length,
    wonThisMonthValue: sumOf(wonThisMonth),
    winRate: won + lost > 0 ? Math.round((won / (won + lost)) * 100) : 0,
    stageRows,
    barScale: Math.max(1, ...stageRows.map((row) => row.value)),
    closingSoon: open
      .filter((deal) => dayDiff(deal.expectedClose, now) <= CLOSING_WINDOW_DAYS)
      .sort((a, b) => compareText(a.expectedClose, b.expectedClose))
      .slice(0, CLOSING_LIST_LENGTH),
    followUps,
    overdueFollowUps: followUps.filter((activity) => activityState(activity, now) === 'Overdue').length,
    leaderboard,
  };
}

const MIN_BAR_PERCENT = 4;

/** A stage's bar width: its share of the largest stage, never under 4 % so an empty stage still shows. */
export const stageBarPercent = (value: number, scale: number) => Math.max(MIN_BAR_PERCENT, (value / scale) * 100);

export function greeting(now = new Date()): string {
  const hour = now.getHours();
  if (hour < 12) return 'Good morning';
  return hour < 18 ? 'Good afternoon' : 'Good evening';
}
