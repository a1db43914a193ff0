import { type NavItem, parseCallToAction } from './links';
import { isObject, listOf, nonEmptyText } from './raw';

export interface FooterColumn {
  title: string;
  items: NavItem[];
}

export interface StorefrontNavigation {
  header: NavItem[];
  footer: FooterColumn[];
}

const navItemsOf = (raw: unknown): NavItem[] =>
  listOf(raw)
    .map(parseCallToAction)
    .filter((item): item is NavItem => item !== null);

export function parseStorefrontNavigation(raw: unknown): StorefrontNavigation {
  const stored = isObject(raw) ? raw : {};
  const footer: FooterColumn[] = [];
  for (const column of listOf(stored.footer)) {
    const title = isObject(column) ? nonEmptyText(column.title) : null;
    if (title && isObject(column)) footer.push({ title, items: navItemsOf(column.items) });
  }
  return { header: navItemsOf(stored.header), footer };
}
