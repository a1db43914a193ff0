export type StorefrontRoute =
  | { name: 'home' }
  | { name: 'category'; id: string }
  | { name: 'product'; id: string }
  | { name: 'search'; q: string }
  | { name: 'legal'; key: string }
  | { name: 'page'; slug: string }
  | { name: 'collection'; slug: string }
  | { name: 'cart' }
  | { name: 'notFound' };

export const RESERVED_FIRST_SEGMENTS: readonly string[] = ['c', 'p', 'search', 'legal', 'pages', 'collections', 'cart', 'home', '404'];

export const PAGE_SLUG_PATTERN = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;

const enc = encodeURIComponent;

export function routePath(route: StorefrontRoute): string {
  switch (route.name) {
    case 'home':
      return '/';
    case 'category':
      return `/c/${enc(route.id)}`;
    case 'product':
      return `/p/${enc(route.id)}`;
    case 'search':
      return `/search?q=${enc(route.q)}`;
    case 'legal':
      return `/legal/${enc(route.key)}`;
    case 'page':
      return `/${enc(route.slug)}`;
    case 'collection':
      return `/collections/${enc(route.slug)}`;
    case 'cart':
      return '/cart';
    case 'notFound':
      return '/404';
  }
}

/** Decoded segments, or null when one holds a malformed percent-encoding. */
function decodedSegments(path: string): string[] | null {
  try {
    return path
      .split('/')
      .filter((segment) => segment !== '')
      .map((segment) => decodeURIComponent(segment));
  } catch {
    return null;
  }
}

const WITH_PARAMETER: Readonly<Record<string, (value: string) => StorefrontRoute>> = {
  c: (id) => ({ name: 'category', id }),
  p: (id) => ({ name: 'product', id }),
  legal: (key) => ({ name: 'legal', key }),
  collections: (slug) => ({ name: 'collection', slug }),
};

/** The route an address names; a malformed encoding names no page. */
export function parseRoutePath(path: string, query: string | URLSearchParams = ''): StorefrontRoute {
  const segments = decodedSegments(path);
  if (!segments) return { name: 'notFound' };
  const [first, second] = segments;
  if (first === undefined) return { name: 'home' };
  const withParameter = Object.hasOwn(WITH_PARAMETER, first) ? WITH_PARAMETER[first] : undefined;
  if (withParameter && second !== undefined) return withParameter(second);
  if (first === 'cart' && segments.length === 1) return { name: 'cart' };
  if (first === 'search') return { name: 'search', q: new URLSearchParams(query).get('q') ?? '' };
  if (segments.length === 1 && !RESERVED_FIRST_SEGMENTS.includes(first) && PAGE_SLUG_PATTERN.test(first)) {
    return { name: 'page', slug: first };
  }
  return { name: 'notFound' };
}

export function stripBasePath(path: string, basePath: string): string {
  if (!basePath || !path.startsWith(basePath)) return path;
  return path.slice(basePath.length) || '/';
}

/** Whether a navigation entry is the current page: only home, a category or a content page is ever marked. */
export function sameRoute(item: StorefrontRoute, current: StorefrontRoute): boolean {
  if (item.name === 'home') return current.name === 'home';
  if (item.name === 'category') return current.name === 'category' && current.id === item.id;
  if (item.name === 'page') return current.name === 'page' && current.slug === item.slug;
  return false;
}
