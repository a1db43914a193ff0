// The products contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createProductService } from './createProductService';
import { productsContract } from './testing/productsContract';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const MAIN_ID = '5eed0000-0000-4000-8000-00000000c001';
const MAIN = { id: MAIN_ID, name: 'Harbor Main Store', shortName: 'Harbor', location: '', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, apiLocationId: MAIN_ID };

productsContract('ProductsApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return createProductService(MAIN, createInventoryHostApi(HARBOR));
});
