import type { CustomersService } from '../../customers/index';
import type { ProductCategory, ProductsService } from '../../inventory/index';
import type { InvoicesService } from '../../invoices/index';
import { computeOverview } from '../compute/computeOverview';
import type { StatisticsOverview, StatisticsRange } from '../model/StatisticsOverview';
import type { StatisticsService } from './StatisticsService';

/** The overview computed in the page from the store's local records. */
export class LocalStatistics implements StatisticsService {
  constructor(
    private readonly products: ProductsService,
    private readonly invoices: InvoicesService,
    private readonly customers: CustomersService,
  ) {}

  async overview(range: StatisticsRange): Promise<StatisticsOverview> {
    const [invoices, products, customers, categories] = await Promise.all([
      this.invoices.list(),
      this.products.list(),
      this.customers.list(),
      this.products.listCategories(),
    ]);
    return computeOverview(range, invoices, products, customers, categories);
  }

  listCategories(): Promise<ProductCategory[]> {
    return this.products.listCategories();
  }
}
