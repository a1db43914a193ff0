import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionRequest } from '../../../core/session/sessionRequest';

export interface StockTransfer {
  product_id: string;
  from_location_id: string;
  to_location_id: string;
  quantity: number;
  /** Present only when not blank. */
  note?: string;
}

/** Moves units of a product for good from one store to another; the answer is not read. */
export async function transferStock(session: InventoryHostApi, transfer: StockTransfer): Promise<void> {
  await sessionRequest('/api/v1/locations/transfers', session, { method: 'POST', body: jsonBody(transfer) });
}
