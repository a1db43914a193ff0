import type { TransitReceiptModule } from './model/TransitReceipt';

/** The transit receipt document arrives with the transit screens; until then loading it fails with this text. */
export async function loadTransitReceiptModule(): Promise<TransitReceiptModule> {
  throw new Error('The transit receipt document is not part of this build yet.');
}
