import { afterEach } from 'vitest';
import type { Store } from '../../../core/session/Store';
import { createProductService, LocalStockLedger } from '../../inventory/index';
import { LocalInvoices } from './LocalInvoices';
import { invoicesContract } from './testing/invoicesContract';

afterEach(() => localStorage.clear());

let stores = 0;
invoicesContract('LocalInvoices', async () => {
  stores += 1;
  const store: Store = { id: `contract-${stores}`, name: 'Contract Store', shortName: 'Contract', location: '', warehouse: '', inventoryFactor: 1, revenueFactor: 1 };
  return { invoices: new LocalInvoices(store.id, () => [], 'Contract Clerk', new LocalStockLedger(store), 0), products: createProductService(store, null) };
});
