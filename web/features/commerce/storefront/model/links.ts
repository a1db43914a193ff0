import { isObject, nonEmptyText, textOrNull } from './raw';
import type { StorefrontRoute } from './routes';

export const LINK_TYPES = ['home', 'page', 'category', 'collection', 'search', 'url'] as const;
export type StorefrontLinkType = (typeof LINK_TYPES)[number];

export interface StorefrontLinkTarget {
  type: StorefrontLinkType;
  target: string | null;
}

export interface CallToAction {
  label: string;
  link: StorefrontLinkTarget;
}

export type NavItem = CallToAction;

export interface ExternalAddress {
  href: string;
  external: boolean;
}

const NEEDS_TARGET: ReadonlySet<StorefrontLinkType> = new Set(['page', 'category', 'collection', 'url']);
// Anything else (javascript:, data:, relative paths) is dropped.
const URL_SCHEMES = /^(https?:\/\/|mailto:|tel:)/i;
const WEB_ADDRESS = /^https?:\/\//i;

export function parseStorefrontLink(raw: unknown): StorefrontLinkTarget | null {
  if (!isObject(raw) || !(LINK_TYPES as readonly unknown[]).includes(raw.type)) return null;
  const type = raw.type as StorefrontLinkType;
  const target = textOrNull(raw.target);
  if (NEEDS_TARGET.has(type) && !target) return null;
  if (type === 'url' && !URL_SCHEMES.test(target ?? '')) return null;
  return { type, target };
}

export function parseCallToAction(raw: unknown): CallToAction | null {
  if (!isObject(raw)) return null;
  const label = nonEmptyText(raw.label);
  const link = parseStorefrontLink(raw.link);
  return label && link ? { label, link } : null;
}

export function resolveLink(link: StorefrontLinkTarget): StorefrontRoute | ExternalAddress {
  const target = link.target ?? '';
  switch (link.type) {
    case 'home':
      return { name: 'home' };
    case 'page':
      return { name: 'page', slug: target };
    case 'category':
      return { name: 'category', id: target };
    case 'collection':
      return { name: 'collection', slug: target };
    case 'search':
      return { name: 'search', q: target };
    case 'url':
      return { href: target || '#', external: WEB_ADDRESS.test(target) };
  }
}

export const isExternalAddress = (resolved: StorefrontRoute | ExternalAddress): resolved is ExternalAddress => 'href' in resolved;
