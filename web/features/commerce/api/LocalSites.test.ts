import { beforeEach, describe, expect, it } from 'vitest';
import { DEMO_LIVE_SITE_ID, DEMO_SITES } from '../demo/demoSites';
import { COMMERCE_KEYS } from './commerceKeys';
import { createLocalSites } from './LocalSites';

const instant = async () => undefined;
const at = new Date('2026-10-01T12:00:00.000Z');
const fresh = () => createLocalSites({ delay: instant, now: () => at });

beforeEach(() => window.localStorage.clear());

describe('local sites', () => {
  it('starts from the demo sites when storage holds none, or something unreadable', async () => {
    window.localStorage.setItem(COMMERCE_KEYS.sites, '{not json');
    window.localStorage.setItem(COMMERCE_KEYS.siteActivity, '"text"');
    const service = fresh();
    expect((await service.list()).map((site) => site.status)).toEqual(['live', 'draft']);
    expect(await service.activity(DEMO_LIVE_SITE_ID)).toHaveLength(3);
    expect(JSON.parse(window.localStorage.getItem(COMMERCE_KEYS.sites)!)).toHaveLength(DEMO_SITES.length);
  });

  it.each([
    [{ contactPhone: '+1 809 555 0100' }, ['Contact phone: +1 809 555 0142 → +1 809 555 0100']],
    [{ contactEmail: null }, ['Contact email: hello@qmhtools.example → —']],
    [{ theme: { preset: 'bold' } }, ['Theme updated']],
    [{ name: 'QMH Tools', theme: DEMO_SITES[0]!.theme }, []],
    [{ slug: 'tools', legalPages: {} }, ['Slug: qmh-tools → tools', 'Legal pages updated']],
  ])('update %j records %j', async (patch, changes) => {
    const service = fresh();
    const updated = await service.update(DEMO_LIVE_SITE_ID, { ...patch, rowVersion: 4 });
    expect(updated.rowVersion).toBe(changes.length > 0 ? 5 : 4);
    const [latest] = await service.activity(DEMO_LIVE_SITE_ID);
    expect(latest!.changes).toEqual(changes.length > 0 ? changes : ['Legal pages updated', 'Contact phone: — → +1 809 555 0142']);
  });

  it('a stale version is refused with both versions and nothing changes', async () => {
    const service = fresh();
    await expect(service.update(DEMO_LIVE_SITE_ID, { name: 'Other', rowVersion: 3 })).rejects.toMatchObject({
      kind: 'conflict',
      message: 'This site was modified by someone else. Reload and retry.',
      details: { expectedVersion: 3, currentVersion: 4 },
    });
    expect((await service.list())[0]!.name).toBe('QMH Tools');
  });

  it('a slug another site has is refused, the site itself excluded', async () => {
    const service = fresh();
    await expect(service.update(DEMO_LIVE_SITE_ID, { slug: 'qmh-outlet' })).rejects.toMatchObject({ kind: 'conflict', details: { slug: 'qmh-outlet' } });
    expect((await service.update(DEMO_LIVE_SITE_ID, { slug: 'qmh-tools' })).rowVersion).toBe(4);
  });

  it('a transition to the current status keeps the version; a new site takes its template theme', async () => {
    const service = fresh();
    expect((await service.transition(DEMO_LIVE_SITE_ID, 'live')).rowVersion).toBe(4);
    const site = await service.create({ name: ' Flash ', templateCode: 'flash', currency: 'USD', locale: 'en-US', timezone: 'UTC' });
    expect(site).toMatchObject({ name: 'Flash', theme: { preset: 'flash', primary: '#d88900' }, createdAt: at.toISOString() });
    expect((await service.activity(site.id))[0]!.changes).toEqual(['Created from template Flash Sale']);
    expect((await service.list())[0]!.id).toBe(site.id);
  });

  it('a removed site keeps its history; results are copies', async () => {
    const service = fresh();
    const [listed] = await service.list();
    listed!.name = 'Changed by the caller';
    expect((await service.list())[0]!.name).toBe('QMH Tools');
    await service.remove(DEMO_LIVE_SITE_ID);
    expect((await service.activity(DEMO_LIVE_SITE_ID))[0]!.changes).toEqual(['Deleted QMH Tools']);
    await expect(service.remove(DEMO_LIVE_SITE_ID)).rejects.toMatchObject({ kind: 'not_found', details: { id: DEMO_LIVE_SITE_ID } });
  });

  it('a failed storage write is ignored', async () => {
    const service = fresh();
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
    try {
      expect((await service.transition(DEMO_LIVE_SITE_ID, 'paused')).status).toBe('paused');
    } finally {
      Storage.prototype.setItem = setItem;
    }
  });
});
