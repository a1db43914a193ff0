// The accounting contract over REST, against the running stand-in's sample ledger of Harbor Goods.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { AccountingApi } from './AccountingApi';
import { accountingContract } from './testing/accountingContract';

accountingContract('AccountingApi', async () => {
  await resetStandIn();
  await signInToStandIn('ava.accountant', HARBOR);
  return new AccountingApi(createInventoryHostApi(HARBOR));
});
