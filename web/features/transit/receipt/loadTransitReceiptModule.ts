import type { TransitReceiptModule } from '../model/TransitReceipt';

/** The receipt document is its own chunk, fetched on the first print. */
export function loadTransitReceiptModule(): Promise<TransitReceiptModule> {
  return import('./transitReceiptModule');
}
