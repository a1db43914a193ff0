export type CountStatus = 'In progress' | 'Completed' | 'Cancelled';

export type CountLineMode = 'serial' | 'quantity';

/** One product of a count. */
export interface CountLine {
  sku: string;
  /** The inventory id; lines from the service only. */
  productId?: string;
  product: string;
  /** The product's category, shown as "Category". */
  location: string;
  expectedQuantity: number;
  /** Null while the line is not counted. */
  countedQuantity: number | null;
  /** Local lines carry none and behave as quantity lines. */
  mode?: CountLineMode;
  scanned?: number;
  missing?: number;
}

/** One count of a store's merchandise. */
export interface CountSession {
  /** The count's name, shown to the user. */
  id: string;
  /** The key of every later request on this count (service), or the local constant. */
  storeId: string;
  scope: string;
  /** A status the service sends beyond the three is shown as it came. */
  status: CountStatus | string;
  startedAt: string;
  completedAt: string | null;
  performedBy: string;
  lines: CountLine[];
}
