import type { NavItem } from '../../storefront/model/links';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { DESIGN_LIMITS } from '../model/designLimits';

/** The standard pages no item of the list links to. */
export function missingPages(items: readonly NavItem[], pages: readonly StorefrontContentPage[]): StorefrontContentPage[] {
  const linked = new Set(items.filter((item) => item.link.type === 'page').map((item) => item.link.target));
  return pages.filter((page) => page.kind === 'standard' && !linked.has(page.slug));
}

/** The list with one link per missing page, labelled with its title, cut to the maximum. */
export function withMissingPages(items: readonly NavItem[], pages: readonly StorefrontContentPage[], maximum: number): NavItem[] {
  const added = missingPages(items, pages).map((page) => ({ label: page.title.slice(0, DESIGN_LIMITS.label), link: { type: 'page' as const, target: page.slug } }));
  return [...items, ...added].slice(0, maximum);
}

export const addMissingLabel = (count: number) => (count === 1 ? 'Add the missing page' : `Add ${count} pages`);
