import { MAX_SKU_FILTER } from '../../inventory/index';
import type { StatisticsOverview } from '../model/StatisticsOverview';

export const needingAttention = ({ inventory }: StatisticsOverview): number => inventory.lowStock + inventory.highDemand + inventory.slowMoving;

/** The service's own list when it sends one, else the SKUs of the items shown. */
export const attentionSkuList = ({ inventory }: StatisticsOverview): string[] =>
  (inventory.attentionSkus ?? inventory.items.map((item) => item.sku)).slice(0, MAX_SKU_FILTER);

/** True when the list reaches every product needing attention that one product search can take. */
export const attentionCoversAll = (overview: StatisticsOverview): boolean =>
  attentionSkuList(overview).length >= Math.min(needingAttention(overview), MAX_SKU_FILTER);
