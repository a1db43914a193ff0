import { afterEach } from 'vitest';
import { LocalCustomers } from './LocalCustomers';
import { customersContract } from './testing/customersContract';

afterEach(() => localStorage.clear());

customersContract('LocalCustomers', async () => new LocalCustomers([]));
