import type { ProductCategory } from '../../inventory/index';
import type { StatisticsOverview, StatisticsRange } from '../model/StatisticsOverview';

/** One store's statistics, computed by the service or in the page; failures are StatisticsErrors. */
export interface StatisticsService {
  overview(range: StatisticsRange): Promise<StatisticsOverview>;
  listCategories(): Promise<ProductCategory[]>;
}
