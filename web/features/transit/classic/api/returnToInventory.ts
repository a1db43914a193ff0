import { INVENTORY_ENDPOINT } from '../../../../core/stock/inventoryEndpoint';
import type { LocationMove } from './LocationMove';
import { moveUnits } from './moveUnits';

export const returnToInventory = (move: LocationMove) => moveUnits(move.product_id, move.location_id, INVENTORY_ENDPOINT, move.quantity, move.serials);
