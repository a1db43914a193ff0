import { afterEach } from 'vitest';
import { standInStore } from '../../../core/session/testing/standInStores';
import { LocalStockLedger } from '../../inventory/index';
import { anInvoice } from '../../invoices/testing';
import { aNewReturn } from '../testing/aNewReturn';
import { LocalReturns } from './LocalReturns';
import { returnsContract } from './testing/returnsContract';

afterEach(() => localStorage.clear());

const SOLD = 'QMH-1042';
const REPLACEMENT = 'QMH-2754';
const invoice = anInvoice({
  lines: [{ id: 'l-1', productId: SOLD, productName: 'Cordless Impact Driver', quantity: 3, unitPrice: 189.99, subtotal: 569.97, serialUnits: [] }],
});

let store = 0;
returnsContract('LocalReturns', async () => {
  store += 1;
  const ledger = new LocalStockLedger(standInStore(`contract-${store}`, 'Contract Store'));
  const unitsOf = async (productKey: string) => ledger.levelOf(productKey)?.quantity ?? 0;
  return {
    service: new LocalReturns(standInStore(`contract-${store}`, 'Contract Store'), { list: async () => [invoice] }, () => [], 'Contract Clerk', ledger, { latencyMs: 0 }),
    aReturn: (fields) => aNewReturn({ invoiceId: invoice.id, productId: SOLD, productName: 'Cordless Impact Driver', unitPrice: 189.99, ...fields }),
    soldProduct: SOLD,
    replacement: REPLACEMENT,
    unitsOf,
    start: { sold: await unitsOf(SOLD), replacement: await unitsOf(REPLACEMENT) },
  };
});
