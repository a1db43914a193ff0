import { afterEach } from 'vitest';
import { LocalProducts } from './LocalProducts';
import { productsContract } from './testing/productsContract';

afterEach(() => localStorage.clear());

let store = 0;
productsContract('LocalProducts', async () => {
  store += 1;
  return new LocalProducts(`contract-${store}`, []);
});
