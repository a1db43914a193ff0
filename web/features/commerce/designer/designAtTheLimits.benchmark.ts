// A design at the designer's limits (30 pages of 20 text sections of 20,000 characters, about 12 MB)
// saved over REST and read back. Prints times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { createSitesApi } from '../api/SitesApi';
import type { StorefrontContentPage } from '../storefront/model/pages';
import { DESIGN_LIMITS } from './model/designLimits';
import { serializeSiteDesign } from './model/serializeSiteDesign';
import { siteDesignPatch } from './model/siteDesignPatch';
import { toEditableDesign } from './model/toEditableDesign';

const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';

const pagesAtTheLimits = (): StorefrontContentPage[] =>
  Array.from({ length: DESIGN_LIMITS.pages }, (_, p) => ({
    id: `page-${p}`,
    slug: p === 0 ? '' : `page-${p}`,
    title: p === 0 ? 'Home' : `Page ${p}`,
    kind: p === 0 ? 'home' : 'standard',
    sections: Array.from({ length: DESIGN_LIMITS.sectionsPerPage }, (_, s) => ({
      id: `text-${p}-${s}`,
      type: 'rich_text',
      title: null,
      body: `Paragraph ${s} of page ${p}. `.padEnd(DESIGN_LIMITS.richTextChars, 'lorem ipsum dolor sit amet '),
      align: 'left',
    })),
  })) as StorefrontContentPage[];

beforeAll(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

it('saves a design at the limits through the site update and reads it back', async () => {
  const sites = createSitesApi();
  const site = (await sites.list()).find((candidate) => candidate.id === LIVE_SITE)!;
  const design = { ...toEditableDesign(site), pages: pagesAtTheLimits() };
  const patch = siteDesignPatch(design, site)!;
  const bytes = new TextEncoder().encode(JSON.stringify({ pages: patch.pages, row_version: patch.rowVersion })).byteLength;

  const saveStart = performance.now();
  await sites.update(site.id, patch);
  const saveMs = performance.now() - saveStart;
  const readStart = performance.now();
  const saved = (await sites.list()).find((candidate) => candidate.id === LIVE_SITE)!;
  const readMs = performance.now() - readStart;
  expect(saved.pages).toEqual(serializeSiteDesign(design).pages);

  console.log(
    [
      `Site design at the limits over REST (${DESIGN_LIMITS.pages} pages × ${DESIGN_LIMITS.sectionsPerPage} sections, body ${(bytes / 1e6).toFixed(1)} MB):`,
      `PUT /api/v1/sites/{id}: ${saveMs.toFixed(0)} ms`,
      `GET /api/v1/sites with it (the reload after a save): ${readMs.toFixed(0)} ms`,
    ].join('\n  '),
  );
});
