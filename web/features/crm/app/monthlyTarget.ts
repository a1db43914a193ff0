import type { CrmDeal, CrmOwner } from '../model/crmRecords';

export interface MonthlyTarget {
  won: number;
  target: number;
  /** Rounded, at most 100. */
  percent: number;
}

/** The owner's won business whose close date falls in this calendar month. */
export function monthlyTarget(owner: CrmOwner, deals: readonly CrmDeal[], now = new Date()): MonthlyTarget {
  const won = deals
    .filter((deal) => {
      if (deal.ownerId !== owner.id || deal.stage !== 'Won') return false;
      const closed = new Date(deal.expectedClose);
      return closed.getFullYear() === now.getFullYear() && closed.getMonth() === now.getMonth();
    })
    .reduce((sum, deal) => sum + deal.value, 0);
  const percent = owner.monthlyTarget > 0 ? Math.min(100, Math.round((won / owner.monthlyTarget) * 100)) : 0;
  return { won, target: owner.monthlyTarget, percent };
}
