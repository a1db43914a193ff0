import { afterEach } from 'vitest';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { LocalStockLedger } from '../../inventory/index';
import { createAuditService } from './createAuditService';
import { auditsContract } from './testing/auditsContract';

afterEach(() => localStorage.clear());

const MAIN = DEMO_STORES[0];

auditsContract('LocalAudits', async () => ({
  audits: createAuditService(MAIN, null),
  remote: false,
  stockOf: async (line) => new LocalStockLedger(MAIN).levelOf(line.sku)!.quantity,
}));
