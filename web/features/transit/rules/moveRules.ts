import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import { transitRefusal } from '../model/transitRefusal';

export interface MoveScene {
  /** The product's sellable units at the store; undefined when the store has no such product. */
  sellable: number | undefined;
  locations: readonly TransitLocation[];
  balances: readonly TransitBalance[];
}

export const balanceOf = (balances: readonly TransitBalance[], productId: string, locationId: string): number =>
  balances.find((balance) => balance.tenant_inventory_id === productId && balance.transit_location_id === locationId)?.in_transit_quantity ?? 0;

/** The five move rules in their order; the first failure is thrown and nothing has changed yet. */
export function checkMove(input: TransitMoveInput, scene: MoveScene): void {
  const { quantity, source, destination, tenant_inventory_id: productId } = input;
  if (!Number.isInteger(quantity) || quantity < 1) throw transitRefusal('VALIDATION', 'validation.wholeQuantity', undefined, { quantity });
  if (source === destination) throw transitRefusal('VALIDATION', 'errors.sameEndpoint', undefined, { field: 'destination' });
  if (scene.sellable === undefined) throw transitRefusal('NOT_FOUND', 'errors.productNotFound', undefined, { tenant_inventory_id: productId });
  for (const end of [source, destination]) {
    if (end !== INVENTORY_ENDPOINT && !scene.locations.some((location) => location.id === end))
      throw transitRefusal('NOT_FOUND', 'errors.locationNotFound', undefined, { location_id: end });
  }
  const available = source === INVENTORY_ENDPOINT ? scene.sellable : balanceOf(scene.balances, productId, source);
  if (quantity > available)
    throw transitRefusal('INSUFFICIENT_QUANTITY', 'errors.insufficient', { count: available }, { requested: quantity, available });
}
