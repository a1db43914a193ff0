import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';

export const balanceId = (productId: string, locationId: string) => `bal-${productId}-${locationId}`;

/**
 * The balances after a move at one time stamp: the source location loses the units (a balance at 0 goes), the
 * destination gains them (a missing balance is made). INVENTORY ends hold no balance.
 */
export function applyMoveToBalances(
  balances: readonly TransitBalance[],
  move: { productId: string; source: string; destination: string; quantity: number },
  at: string,
  tenantId: string,
): TransitBalance[] {
  const next = balances.map((balance) => ({ ...balance }));
  const find = (locationId: string) => next.find((balance) => balance.tenant_inventory_id === move.productId && balance.transit_location_id === locationId);
  if (move.source !== INVENTORY_ENDPOINT) {
    const from = find(move.source);
    if (from) {
      from.in_transit_quantity -= move.quantity;
      from.updated_at = at;
    }
  }
  if (move.destination !== INVENTORY_ENDPOINT) {
    const to = find(move.destination);
    if (to) {
      to.in_transit_quantity += move.quantity;
      to.updated_at = at;
    } else {
      next.push({
        id: balanceId(move.productId, move.destination),
        tenant_id: tenantId,
        tenant_inventory_id: move.productId,
        transit_location_id: move.destination,
        in_transit_quantity: move.quantity,
        created_at: at,
        updated_at: at,
      });
    }
  }
  return next.filter((balance) => balance.in_transit_quantity > 0);
}
