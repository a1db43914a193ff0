import { renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';
import { canUseLiveCatalog, type StorefrontApiConfig, useStorefrontService } from './liveOrDemo';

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

describe('storefront service of a site', () => {
  const site = storefrontSiteFixture();
  const config: StorefrontApiConfig = { baseUrl: 'https://api.test', workspaceSlug: 'harbor-goods' };

  it('is kept while its inputs stay and made again when one changes', () => {
    const { result, rerender } = renderHook(({ live, api }) => useStorefrontService(site, live, api), { initialProps: { live: false, api: config } });
    const demo = result.current;
    expect(demo?.mode).toBe('demo');
    rerender({ live: false, api: { ...config } });
    expect(result.current).toBe(demo);
    rerender({ live: true, api: config });
    expect(result.current?.mode).toBe('api');
    rerender({ live: true, api: { ...config, workspaceSlug: null } });
    expect(result.current?.mode).toBe('demo');
    expect(result.current).not.toBe(demo);
  });

  it('is none without a site', () => {
    expect(renderHook(() => useStorefrontService(null, true, config)).result.current).toBeNull();
  });
});
