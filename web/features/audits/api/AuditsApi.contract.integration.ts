// The audits contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, MAIN_ID } from '../../../core/session/testing/standInStores';
import { createAuditService } from './createAuditService';
import { auditsContract } from './testing/auditsContract';

auditsContract('AuditsApi', async () => {
  await resetStandIn();
  await signInToStandIn('sam.staff', HARBOR);
  const session = createInventoryHostApi(HARBOR);
  return {
    audits: createAuditService(MAIN, session),
    remote: true,
    stockOf: async (line) => {
      const product = (await session.request!(`/api/v1/products/${line.productId}`)) as { stock_by_location: Array<{ location_id: string; quantity: number }> };
      return product.stock_by_location.find((entry) => entry.location_id === MAIN_ID)?.quantity ?? 0;
    },
  };
});
