import { afterEach } from 'vitest';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { LocalStockLedger } from '../../inventory/index';
import { LocalTransitService } from './LocalTransitService';
import { transitContract } from './testing/transitContract';

afterEach(() => localStorage.clear());

const MAIN = DEMO_STORES[0];

transitContract('LocalTransitService', async () => ({
  transit: new LocalTransitService(MAIN, 'Contract tester', { latencyMs: 0 }),
  product: 'QMH-1042',
  sellable: async () => new LocalStockLedger(MAIN).levelOf('QMH-1042')!.quantity,
}));
