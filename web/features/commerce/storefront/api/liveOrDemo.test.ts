import { describe, expect, it } from 'vitest';
import { canUseLiveCatalog } from './liveOrDemo';

describe('live or demo storefront data', () => {
  const config = { baseUrl: 'https://api.test', workspaceSlug: 'harbor-goods' };
  it.each([
    ['live', 'api', config, true],
    ['draft', 'api', config, false],
    ['paused', 'api', config, false],
    ['live', 'demo', config, false],
    ['live', 'api', { ...config, workspaceSlug: null }, false],
    ['live', 'api', { ...config, workspaceSlug: '' }, false],
    ['live', 'api', null, false],
  ] as const)('a %s site on %s data with %j reads live: %s', (status, mode, storefrontApi, live) => {
    expect(canUseLiveCatalog({ status }, mode, storefrontApi)).toBe(live);
  });
});
