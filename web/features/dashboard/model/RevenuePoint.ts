export interface RevenuePoint {
  /** YYYY-MM-DD */
  date: string;
  /** US dollars. */
  value: number;
}
