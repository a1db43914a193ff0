// Opening transit at a store with 20,000 movements and 2,000 balances, and a move with the reload every write
// makes, through the REST service against the stand-in. Prints median times and sizes; nothing is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { listStoreProducts } from '../../inventory/index';
import { loadTransitLists } from '../provider/loadTransitData';
import { TransitApi } from './TransitApi';

const REPAIR = '5eed0000-0000-4000-8000-00000000f001';
const DRIVER = '5eed0000-0000-4000-8000-00000000d001';

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('opens transit and moves a unit at a store with 20,000 movements', async () => {
  const session = createInventoryHostApi(HARBOR);
  const transit = new TransitApi(session, MAIN.apiLocationId);
  // What the transit screens read when they open: their own lists and the store's catalogue.
  const loadTransitData = async () => {
    const [lists, products] = await Promise.all([loadTransitLists(transit), listStoreProducts(MAIN, session)]);
    return { ...lists, products };
  };
  const data = await loadTransitData();
  expect(data.movements.length).toBeGreaterThanOrEqual(20_000);
  expect(data.balances.length).toBeGreaterThanOrEqual(2_000);
  const bytes = (value: unknown) => new TextEncoder().encode(JSON.stringify(value)).length;
  const loaded = bytes(data.locations) + bytes(data.balances) + bytes(data.movements);
  const open = await medianMs(5, loadTransitData);
  const moveAndReload = await medianMs(5, async () => {
    await transit.move({ tenant_inventory_id: DRIVER, source: INVENTORY_ENDPOINT, destination: REPAIR, quantity: 1, serials: null });
    await transit.move({ tenant_inventory_id: DRIVER, source: REPAIR, destination: INVENTORY_ENDPOINT, quantity: 1, serials: null });
    await loadTransitData();
  });
  console.log(
    [
      `Transit over the API, Harbor Main Store: ${data.movements.length} movements, ${data.balances.length} balances, ${data.products.length} products`,
      `open (locations, balances, movements and the store's products): median ${open.toFixed(0)} ms`,
      `transit records loaded: ${(loaded / 1024 / 1024).toFixed(1)} MiB of JSON`,
      `two moves and the reload after them: median ${moveAndReload.toFixed(0)} ms`,
    ].join('\n  '),
  );
});
