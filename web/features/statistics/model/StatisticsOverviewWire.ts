/** Money may come as a number or as decimal text. */
export type WireAmount = number | string | null | undefined;

export interface CategorySalesWire {
  category_id: string | null;
  name: string;
  revenue: WireAmount;
  previous_revenue: WireAmount;
}

export interface MarketSalesWire {
  city: string;
  state: string | null;
  customers: number;
  transactions: number;
  revenue: WireAmount;
}

export type StockRiskStatusWire = 'low_stock' | 'high_demand' | 'slow_moving' | 'healthy';

export interface InventoryRiskItemWire {
  product_id: string;
  sku: string;
  name: string;
  category_id: string | null;
  category_name: string | null;
  quantity: number;
  reorder_point: number;
  units_sold: number;
  days_of_cover: WireAmount;
  stock_value: WireAmount;
  status: StockRiskStatusWire;
}

export interface InventoryRiskWire {
  total_products: number;
  units_on_hand: number;
  low_stock: number;
  high_demand: number;
  slow_moving: number;
  slow_moving_value: WireAmount;
  items: InventoryRiskItemWire[];
  attention_skus?: string[];
}

/** The answer of GET /api/v1/statistics/overview. */
export interface StatisticsOverviewWire {
  start_date: string;
  end_date: string;
  previous_start_date: string;
  previous_end_date: string;
  category_id: string | null;
  revenue: WireAmount;
  previous_revenue: WireAmount;
  transactions: number;
  previous_transactions: number;
  units_sold: number;
  previous_units_sold: number;
  categories: CategorySalesWire[];
  markets: MarketSalesWire[];
  unassigned_market_revenue: WireAmount;
  unassigned_market_transactions: number;
  inventory: InventoryRiskWire;
}
