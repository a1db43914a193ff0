// The designer's per-edit work on a design at its limits: 30 pages of 20 sections, each a text of 20,000 characters.
// Prints median times; nothing here is asserted about speed.
import { expect, it } from 'vitest';
import { medianMs } from '../../../../core/session/testing/medianMs';
import type { StorefrontSection } from '../../storefront/model/sections';
import { designSiteFixture } from '../testing/designSiteFixture';
import { DESIGN_LIMITS } from './designLimits';
import type { EditableDesign } from './editableDesign';
import { serializeSiteDesign } from './serializeSiteDesign';
import { siteDesignPatch } from './siteDesignPatch';
import { toEditableDesign } from './toEditableDesign';
import { validateSiteDesign } from './validateSiteDesign';

const paragraph = 'Sturdy tools for real work, checked and ready to ship the same day. ';
const body = paragraph.repeat(Math.ceil(DESIGN_LIMITS.richTextChars / paragraph.length)).slice(0, DESIGN_LIMITS.richTextChars);

function designAtLimits(): EditableDesign {
  const base = toEditableDesign(designSiteFixture());
  const pages = Array.from({ length: DESIGN_LIMITS.pages }, (_, p) => ({
    id: `page-${p}`,
    slug: p === 0 ? '' : `page-${p}`,
    title: p === 0 ? 'Home' : `Page ${p}`,
    kind: p === 0 ? ('home' as const) : ('standard' as const),
    sections: Array.from({ length: DESIGN_LIMITS.sectionsPerPage }, (_, s): StorefrontSection => ({ id: `text-${p}-${s}`, type: 'rich_text', title: `Part ${s}`, body, align: 'left' })),
  }));
  return { ...base, pages };
}

/** One keystroke in one section's text, as the editor hands it back: only the touched page and section are new. */
function typeInto(design: EditableDesign, key: string): EditableDesign {
  const [page] = design.pages.slice(12, 13);
  const section = page!.sections[7] as Extract<StorefrontSection, { type: 'rich_text' }>;
  const edited = { ...page!, sections: page!.sections.map((entry, at) => (at === 7 ? { ...section, body: section.body.slice(0, -1) + key } : entry)) };
  return { ...design, pages: design.pages.map((entry, at) => (at === 12 ? edited : entry)) };
}

it('recomputes the patch and the issues of a design at the limits', async () => {
  const serialized = serializeSiteDesign(designAtLimits());
  const site = designSiteFixture({ theme: serialized.theme, pages: serialized.pages, navigation: serialized.navigation });
  const megabytes = (JSON.stringify(serialized).length / 1e6).toFixed(1);

  const firstStart = performance.now();
  const working = toEditableDesign(site);
  expect(siteDesignPatch(working, site)).toBeNull();
  const firstMs = performance.now() - firstStart;

  let n = 0;
  const keys = 'abcdefghij';
  const next = () => typeInto(working, keys[(n += 1) % keys.length]!);
  expect(siteDesignPatch(next(), site)).toMatchObject({ pages: expect.any(Array) });
  expect(validateSiteDesign(next())).toEqual([]);

  const lines = [
    `design: ${serialized.pages.length} pages × ${DESIGN_LIMITS.sectionsPerPage} sections, ${megabytes} MB serialised`,
    `opening (working copy from the site, then its first patch over both sides): ${firstMs.toFixed(0)} ms`,
    `siteDesignPatch per keystroke: median ${(await medianMs(15, () => siteDesignPatch(next(), site))).toFixed(1)} ms`,
    `validateSiteDesign per keystroke: median ${(await medianMs(15, () => validateSiteDesign(next()))).toFixed(2)} ms`,
    `serializeSiteDesign alone (what the preview receives): median ${(await medianMs(15, () => serializeSiteDesign(next()))).toFixed(1)} ms`,
  ];
  console.log(['Site design rules at the limits:', ...lines].join('\n  '));
});
