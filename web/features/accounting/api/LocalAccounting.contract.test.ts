import { afterEach } from 'vitest';
import { LocalAccounting } from './LocalAccounting';
import { seedAccounting } from './seedAccounting';
import { accountingContract } from './testing/accountingContract';

afterEach(() => localStorage.clear());

const STORE = { id: 'contract', revenueFactor: 1 };
accountingContract('LocalAccounting', async () => new LocalAccounting(STORE.id, async () => seedAccounting(STORE, [], []), 'Contract Clerk', { latencyMs: 0 }));
