/** Stored and compared as these English texts; the display text comes from the dictionary. */
export type StockStatus = 'In stock' | 'Low stock' | 'Out of stock';

export type WireStockStatus = 'in_stock' | 'low_stock' | 'out_of_stock';

export const STOCK_STATUS_FROM_WIRE: Readonly<Record<WireStockStatus, StockStatus>> = {
  in_stock: 'In stock',
  low_stock: 'Low stock',
  out_of_stock: 'Out of stock',
};

export const STOCK_STATUS_TO_WIRE: Readonly<Record<StockStatus, WireStockStatus>> = {
  'In stock': 'in_stock',
  'Low stock': 'low_stock',
  'Out of stock': 'out_of_stock',
};
