/** One operation of the count dialog on its count. */
export type CountAction =
  | { type: 'scan'; code: string }
  | { type: 'count'; productKey: string; quantity: number | null }
  | { type: 'missing'; productKey: string }
  | { type: 'complete' }
  | { type: 'cancel' };
