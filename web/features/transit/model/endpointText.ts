import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { transitText } from './transitText';

/** "Inventory" for the store's stock, else what the provider calls the endpoint. */
export function endpointText(endpointLabel: (endpoint: string) => string, endpoint: string): string {
  return endpoint === INVENTORY_ENDPOINT ? transitText('inventory') : endpointLabel(endpoint);
}
