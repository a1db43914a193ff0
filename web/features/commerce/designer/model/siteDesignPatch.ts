import type { Site, SitePatch } from '../../model/Site';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { EditableDesign } from './editableDesign';
import { serializeNavigation, serializePage, serializeSiteDesign, serializeTheme } from './serializeSiteDesign';
import { toEditableDesign } from './toEditableDesign';

interface DesignTexts {
  theme: string;
  /** One text per page, so that a page compares by its own text. */
  pages: readonly string[];
  navigation: string;
}

// Editors replace what they change and keep every other page object, and a site record is never changed in
// place (a reload brings new objects), so the text of a page or a site is computed once: a keystroke in a
// design at its limits serialises the one page it touched instead of twelve megabytes.
const pageTexts = new WeakMap<StorefrontContentPage, string>();
const savedTexts = new WeakMap<Site, DesignTexts>();

function pageText(page: StorefrontContentPage): string {
  let text = pageTexts.get(page);
  if (text === undefined) {
    text = JSON.stringify(serializePage(page));
    pageTexts.set(page, text);
  }
  return text;
}

const textsOf = (design: EditableDesign): DesignTexts => ({
  theme: JSON.stringify(serializeTheme(design.theme)),
  pages: design.pages.map(pageText),
  navigation: JSON.stringify(serializeNavigation(design.navigation)),
});

function savedDesignTexts(site: Site): DesignTexts {
  let texts = savedTexts.get(site);
  if (!texts) {
    texts = textsOf(toEditableDesign(site));
    savedTexts.set(site, texts);
  }
  return texts;
}

const sameTexts = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((text, at) => text === b[at]);
const logoOrNull = (url: string | null) => url?.trim() || null;

/** The update that saves the working copy over the site, or null when nothing differs. */
export function siteDesignPatch(design: EditableDesign, site: Site): SitePatch | null {
  const working = textsOf(design);
  const saved = savedDesignTexts(site);
  const changed = {
    theme: working.theme !== saved.theme,
    pages: !sameTexts(working.pages, saved.pages),
    navigation: working.navigation !== saved.navigation,
  };
  const logoUrl = logoOrNull(design.logoUrl);
  const logoChanged = logoUrl !== logoOrNull(site.logoUrl);
  if (!changed.theme && !changed.pages && !changed.navigation && !logoChanged) return null;
  const serialized = serializeSiteDesign(design);
  const patch: SitePatch = { rowVersion: site.rowVersion };
  if (changed.theme) patch.theme = serialized.theme;
  if (changed.pages) patch.pages = serialized.pages;
  if (changed.navigation) patch.navigation = serialized.navigation;
  if (logoChanged) patch.logoUrl = logoUrl;
  return patch;
}
