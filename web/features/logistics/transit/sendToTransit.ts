import { apiPost } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { INVENTORY_ENDPOINT } from './inventoryEndpoint';
import type { TransitMovement } from './TransitMovement';

export interface TransitMoveRequest {
  product_id: string;
  location_id: string;
  quantity: number;
  serials?: string[];
}

/** Moves units of a product out of the store's sellable stock into a transit location. */
export function sendToTransit(move: TransitMoveRequest): Promise<TransitMovement> {
  return apiPost<TransitMovement>(API_ENDPOINTS.transit.move, {
    tenant_inventory_id: move.product_id,
    source: INVENTORY_ENDPOINT,
    destination: move.location_id,
    quantity: move.quantity,
    serials: move.serials ?? null,
  });
}
