// The waivers contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { waiversContract } from './testing/waiversContract';
import { WaiversApi } from './WaiversApi';

const OPEN_INVOICE_ID = '5eed0000-0000-4000-8000-0000000f0003';

waiversContract('WaiversApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return { service: new WaiversApi(createInventoryHostApi(HARBOR)), invoiceId: OPEN_INVOICE_ID };
});
