// The transit contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, MAIN_ID } from '../../../core/session/testing/standInStores';
import { createTransitService } from './createTransitService';
import { transitContract } from './testing/transitContract';

const DRIVER = '5eed0000-0000-4000-8000-00000000d001';

transitContract('TransitApi', async () => {
  await resetStandIn();
  await signInToStandIn('sam.staff', HARBOR);
  const session = createInventoryHostApi(HARBOR);
  return {
    transit: createTransitService(MAIN, session),
    product: DRIVER,
    sellable: async () => {
      const product = (await session.request!(`/api/v1/products/${DRIVER}`)) as { stock_by_location: Array<{ location_id: string; quantity: number }> };
      return product.stock_by_location.find((entry) => entry.location_id === MAIN_ID)?.quantity ?? 0;
    },
  };
});
