// The invoices contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { createProductService } from '../../inventory/index';
import { createInvoicesService } from './createInvoicesService';
import { invoicesContract } from './testing/invoicesContract';

invoicesContract('InvoicesApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  const session = createInventoryHostApi(HARBOR);
  return { invoices: createInvoicesService(MAIN, session), products: createProductService(MAIN, session) };
});
