// The returns contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, MAIN_ID } from '../../../core/session/testing/standInStores';
import { createProductService } from '../../inventory/index';
import { aNewReturn } from '../testing/aNewReturn';
import { ReturnsApi } from './ReturnsApi';
import { returnsContract } from './testing/returnsContract';

// Harbor Main Store sold three multimeters on …-0002; gloves are on its shelf.
const MULTIMETER_INVOICE = '5eed0000-0000-4000-8000-0000000f0002';
const MULTIMETER = '5eed0000-0000-4000-8000-00000000d006';
const GLOVES = '5eed0000-0000-4000-8000-00000000d005';

returnsContract('ReturnsApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  const session = createInventoryHostApi(HARBOR);
  const unitsOf = async (productId: string) =>
    (await createProductService(MAIN, session).list()).find((product) => product.id === productId)?.stockByLocation?.[MAIN_ID] ?? 0;
  return {
    service: new ReturnsApi(session, MAIN.apiLocationId),
    aReturn: (fields) => aNewReturn({ invoiceId: MULTIMETER_INVOICE, productId: MULTIMETER, productName: 'Digital Multimeter Pro', unitPrice: 64.99, purchasedQuantity: 3, ...fields }),
    soldProduct: MULTIMETER,
    replacement: GLOVES,
    unitsOf,
    start: { sold: await unitsOf(MULTIMETER), replacement: await unitsOf(GLOVES) },
  };
});
