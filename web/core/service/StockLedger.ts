/** One product's sellable units as the store's stock ledger holds them. */
export interface StockLevel {
  /** The product's id, else its SKU (`productKey`). */
  productKey: string;
  name: string;
  quantity: number;
}

export interface StockChange {
  productKey: string;
  /** Units added; negative to take units out. */
  delta: number;
}

export type StockRefusal =
  | { reason: 'unknown-product'; productKey: string }
  | { reason: 'insufficient'; level: StockLevel; delta: number };

/**
 * The one way a local service other than inventory changes stock, as the service does it in the caller's
 * transaction: every change is checked first, then all are written with inventory's own status rule.
 */
export interface StockLedger {
  levelOf(productKey: string): StockLevel | null;
  /** Writes every change, or none and says which one was refused. */
  apply(changes: readonly StockChange[]): StockRefusal | null;
}
