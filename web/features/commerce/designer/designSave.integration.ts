// A design saved through the sites REST service: what it writes, what reads back, and a save that lost a race.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createSitesApi } from '../api/SitesApi';
import type { Site } from '../model/Site';
import type { EditableDesign } from './model/editableDesign';
import { createPage } from './model/designOperations';
import { serializeSiteDesign } from './model/serializeSiteDesign';
import { siteDesignPatch } from './model/siteDesignPatch';
import { toEditableDesign } from './model/toEditableDesign';
import { withPreset } from './theme/withPreset';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';

const sites = createSitesApi();
const liveSite = async (): Promise<Site> => (await sites.list()).find((site) => site.id === LIVE_SITE)!;

/** The bodies of the PUTs the REST client sends, as sent. */
function sentPuts(): unknown[] {
  const bodies: unknown[] = [];
  const fetch = globalThis.fetch;
  vi.spyOn(globalThis, 'fetch').mockImplementation((input, init) => {
    if (init?.method === 'PUT' && typeof init.body === 'string') bodies.push(JSON.parse(init.body));
    return fetch(input, init);
  });
  return bodies;
}

const restyled = (site: Site): EditableDesign => {
  const working = toEditableDesign(site);
  return { ...working, theme: withPreset(working.theme, 'boutique'), pages: [...working.pages, createPage('Shipping & returns', working.pages)] };
};

describe('saving a design', () => {
  beforeEach(async () => {
    await resetStandIn();
    await signInToStandIn('olivia.owner', HARBOR);
  });
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('writes only the changed parts with the row version and reads back as the serialised working copy', async () => {
    const site = await liveSite();
    const working = restyled(site);
    const puts = sentPuts();
    await sites.update(site.id, siteDesignPatch(working, site)!);
    expect(puts).toHaveLength(1);
    expect(Object.keys(puts[0] as object)).toEqual(['row_version', 'theme', 'pages']);

    const saved = await liveSite();
    const serialized = serializeSiteDesign(working);
    expect(saved.rowVersion).toBe(site.rowVersion + 1);
    expect(saved.theme).toEqual(serialized.theme);
    expect(saved.pages).toEqual(serialized.pages);
    expect(saved.navigation).toEqual(site.navigation);
    expect(saved.logoUrl).toBe(site.logoUrl);
    // Read back as the designer reads it, the saved design is the working copy: nothing is left unsaved.
    expect(siteDesignPatch(working, saved)).toBeNull();
  });

  it('a save computed before a change made elsewhere is refused as a conflict and changes nothing; the next one, on the reloaded site, goes through', async () => {
    const site = await liveSite();
    const working = { ...restyled(site), logoUrl: 'https://cdn.example.com/harbor.png' };
    const stale = siteDesignPatch(working, site)!;
    await sites.update(site.id, { contactPhone: '+1 207 555-0142', rowVersion: site.rowVersion });
    const elsewhere = await liveSite();

    await expect(sites.update(site.id, stale)).rejects.toMatchObject({ kind: 'conflict' });
    expect(await liveSite()).toEqual(elsewhere);

    const retry = siteDesignPatch(working, elsewhere)!;
    expect(retry.rowVersion).toBe(elsewhere.rowVersion);
    const saved = await sites.update(site.id, retry);
    expect(saved).toMatchObject({ logoUrl: 'https://cdn.example.com/harbor.png', contactPhone: '+1 207 555-0142', theme: serializeSiteDesign(working).theme });
  });
});
