import { sitesContract } from './testing/sitesContract';
import { createLocalSites } from './LocalSites';

sitesContract('LocalSites', async () => {
  window.localStorage.clear();
  return createLocalSites({ delay: async () => undefined });
});
