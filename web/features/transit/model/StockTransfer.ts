/** Units of a product moved for good from one store to another. */
export interface StockTransfer {
  product_id: string;
  from_location_id: string;
  to_location_id: string;
  quantity: number;
  /** Present only when not blank. */
  note?: string;
}
