import { afterEach } from 'vitest';
import { LocalRepresentatives } from './LocalRepresentatives';
import { representativesContract } from './testing/representativesContract';

afterEach(() => localStorage.clear());

let store = 0;
representativesContract('LocalRepresentatives', async () => {
  store += 1;
  return new LocalRepresentatives(`contract-${store}`, () => ({ representatives: [], sales: [] }), 0);
});
