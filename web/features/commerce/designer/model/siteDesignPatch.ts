import type { Site, SitePatch } from '../../model/Site';
import type { EditableDesign } from './editableDesign';
import { serializeSiteDesign, type SerializedSiteDesign } from './serializeSiteDesign';
import { toEditableDesign } from './toEditableDesign';

type DesignTexts = Record<keyof SerializedSiteDesign, string>;

const PARTS = ['theme', 'pages', 'navigation'] as const;

const textsOf = (serialized: SerializedSiteDesign): DesignTexts => ({
  theme: JSON.stringify(serialized.theme),
  pages: JSON.stringify(serialized.pages),
  navigation: JSON.stringify(serialized.navigation),
});

// A site record is never changed in place (a reload brings a new object), so its saved texts are read once.
const savedTexts = new WeakMap<Site, DesignTexts>();

function savedDesignTexts(site: Site): DesignTexts {
  let texts = savedTexts.get(site);
  if (!texts) {
    texts = textsOf(serializeSiteDesign(toEditableDesign(site)));
    savedTexts.set(site, texts);
  }
  return texts;
}

const logoOrNull = (url: string | null) => url?.trim() || null;

/** The update that saves the working copy over the site, or null when nothing differs. */
export function siteDesignPatch(design: EditableDesign, site: Site): SitePatch | null {
  const serialized = serializeSiteDesign(design);
  const working = textsOf(serialized);
  const saved = savedDesignTexts(site);
  const patch: SitePatch = { rowVersion: site.rowVersion };
  let changed = false;
  for (const part of PARTS) {
    if (working[part] === saved[part]) continue;
    Object.assign(patch, { [part]: serialized[part] });
    changed = true;
  }
  const logoUrl = logoOrNull(design.logoUrl);
  if (logoUrl !== logoOrNull(site.logoUrl)) {
    patch.logoUrl = logoUrl;
    changed = true;
  }
  return changed ? patch : null;
}
