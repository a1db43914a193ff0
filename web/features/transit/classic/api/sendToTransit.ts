import { INVENTORY_ENDPOINT } from '../../../../core/stock/inventoryEndpoint';
import type { LocationMove } from './LocationMove';
import { moveUnits } from './moveUnits';

export const sendToTransit = (move: LocationMove) => moveUnits(move.product_id, INVENTORY_ENDPOINT, move.location_id, move.quantity, move.serials);
