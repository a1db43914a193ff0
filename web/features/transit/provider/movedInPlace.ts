import type { Product } from '../../inventory/index';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { productKey } from '../../../core/stock/productKey';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitMovement } from '../model/TransitMovement';
import { isHeld } from './loadTransitData';
import type { TransitLists } from './TransitData';

/** The lists after a move: the moved product's balances as read again after it, and the move first in the history. */
export function listsAfterMove(lists: TransitLists, movement: TransitMovement, productBalances: readonly TransitBalance[]): TransitLists {
  const product = movement.tenant_inventory_id;
  return {
    ...lists,
    balances: [...lists.balances.filter((balance) => balance.tenant_inventory_id !== product), ...productBalances.filter(isHeld)],
    movements: [movement, ...lists.movements],
  };
}

/** The catalogue after a move: units leaving or entering the store's sellable stock change the product's count there. */
export function catalogueAfterMove(products: Product[], movement: TransitMovement, storeLocationId: string | undefined): Product[] {
  const change = (movement.destination === INVENTORY_ENDPOINT ? movement.quantity : 0) - (movement.source === INVENTORY_ENDPOINT ? movement.quantity : 0);
  if (change === 0) return products;
  return products.map((product) => {
    if (productKey(product) !== movement.tenant_inventory_id) return product;
    const byLocation = product.stockByLocation;
    const atStore = storeLocationId !== undefined && byLocation?.[storeLocationId] !== undefined;
    return {
      ...product,
      quantity: product.quantity + change,
      ...(atStore ? { stockByLocation: { ...byLocation, [storeLocationId]: byLocation[storeLocationId] + change } } : {}),
    };
  });
}
