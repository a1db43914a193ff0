import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';
import { TransitError } from '../model/TransitError';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import { transitText } from '../model/transitText';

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
  if (!Number.isInteger(quantity) || quantity < 1) throw new TransitError('VALIDATION', transitText('validation.wholeQuantity'), { quantity });
  if (source === destination) throw new TransitError('VALIDATION', transitText('errors.sameEndpoint'));
  if (scene.sellable === undefined) throw new TransitError('NOT_FOUND', transitText('errors.productNotFound'), { tenant_inventory_id: productId });
  for (const end of [source, destination]) {
    if (end !== INVENTORY_ENDPOINT && !scene.locations.some((location) => location.id === end))
      throw new TransitError('NOT_FOUND', transitText('errors.locationNotFound'), { location_id: end });
  }
  const available = source === INVENTORY_ENDPOINT ? scene.sellable : balanceOf(scene.balances, productId, source);
  if (quantity > available)
    throw new TransitError('INSUFFICIENT_QUANTITY', transitText('errors.insufficient', { count: available }), { requested: quantity, available });
}
