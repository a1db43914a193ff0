import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery, type Query } from '../../../core/session/withQuery';
import type { ProductCategory, ProductsService } from '../../inventory/index';
import type { StatisticsOverview, StatisticsRange } from '../model/StatisticsOverview';
import type { StatisticsOverviewWire } from '../model/StatisticsOverviewWire';
import { statisticsError } from '../model/statisticsFailure';
import { statisticsOverviewFromWire } from '../model/statisticsOverviewFromWire';
import type { StatisticsService } from './StatisticsService';

/** The store's statistics as the REST service computes them; categories are the products' own list. */
export class StatisticsApi implements StatisticsService {
  private readonly request: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly products: ProductsService,
    private readonly apiLocationId?: string | null,
  ) {
    this.request = sessionCaller(session, statisticsError);
  }

  async overview(range: StatisticsRange): Promise<StatisticsOverview> {
    const query: Query = [
      ['start_date', range.from],
      ['end_date', range.to],
    ];
    if (range.categoryId) query.push(['category_id', range.categoryId]);
    if (this.apiLocationId) query.push(['location_id', this.apiLocationId]);
    return statisticsOverviewFromWire(await this.request<StatisticsOverviewWire>(withQuery(API_ENDPOINTS.statistics.overview, query)));
  }

  async listCategories(): Promise<ProductCategory[]> {
    try {
      return await this.products.listCategories();
    } catch (failure) {
      throw statisticsError(failure);
    }
  }
}
