import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';

export type TransitMoveKind = 'to-transit' | 'to-inventory' | 'between';

export function transitMoveKind(source: string, destination: string): TransitMoveKind {
  if (source === INVENTORY_ENDPOINT) return 'to-transit';
  if (destination === INVENTORY_ENDPOINT) return 'to-inventory';
  return 'between';
}
