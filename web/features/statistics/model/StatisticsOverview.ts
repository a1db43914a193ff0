/** What one overview asks: both days included, and one category or all. */
export interface StatisticsRange {
  from: string;
  to: string;
  categoryId: string | null;
}

export interface CategorySales {
  /** Null for the sales of products without a category. */
  categoryId: string | null;
  name: string;
  revenue: number;
  previousRevenue: number;
}

export interface MarketSales {
  city: string;
  /** Two-letter code, or null when the customers have none. */
  state: string | null;
  /** Distinct customers. */
  customers: number;
  /** Invoices. */
  transactions: number;
  revenue: number;
}

export const STOCK_RISK_STATUSES = ['Low stock', 'High demand', 'Slow moving', 'Healthy'] as const;

/** Also the urgency order: Low stock first. */
export type StockRiskStatus = (typeof STOCK_RISK_STATUSES)[number];

export interface InventoryRiskItem {
  productId: string;
  sku: string;
  name: string;
  categoryId: string | null;
  categoryName: string | null;
  quantity: number;
  reorderPoint: number;
  /** In the period. */
  unitsSold: number;
  /** Days the stock lasts at the period's pace; null when nothing sold. */
  daysOfCover: number | null;
  stockValue: number;
  status: StockRiskStatus;
}

export interface InventoryRisk {
  totalProducts: number;
  unitsOnHand: number;
  lowStock: number;
  highDemand: number;
  slowMoving: number;
  slowMovingValue: number;
  /** The most urgent first, at most 10. */
  items: InventoryRiskItem[];
  /** Every product needing attention, most urgent first, at most 200; absent when the answer has none. */
  attentionSkus?: string[];
}

/** One store's sales and stock over a period, against the period of as many days before it. Money in dollars. */
export interface StatisticsOverview {
  from: string;
  to: string;
  previousFrom: string;
  previousTo: string;
  categoryId: string | null;
  revenue: number;
  previousRevenue: number;
  transactions: number;
  previousTransactions: number;
  unitsSold: number;
  previousUnitsSold: number;
  /** Largest sales first. */
  categories: CategorySales[];
  /** Largest sales first, at most 50. */
  markets: MarketSales[];
  unassignedMarketRevenue: number;
  unassignedMarketTransactions: number;
  inventory: InventoryRisk;
}
