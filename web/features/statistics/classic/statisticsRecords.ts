/** The fields of an older product the statistics page reads. */
export interface StatisticsProduct {
  product_id: string;
  name: string;
  sku?: string;
  category?: string | null;
  price: number;
  quantity: number;
}

/** The fields of an older invoice the statistics page reads; a total may come as text. */
export interface StatisticsInvoice {
  status: string;
  total?: number | string | null;
}

export interface RevenueTrendDay {
  id: string;
  business_date: string;
  total_revenue: number | string;
}

export interface RevenueTrend {
  aggregates: RevenueTrendDay[];
  total_revenue: number | string;
  total_transaction_count: number;
}
