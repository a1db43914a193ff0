// The customers contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { CustomersApi } from './CustomersApi';
import { customersContract } from './testing/customersContract';

customersContract('CustomersApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return new CustomersApi(createInventoryHostApi(HARBOR));
});
