export const SITE_SLUG_MAX = 63;

const SLUG_PATTERN = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;

const withoutEdgeHyphens = (text: string) => text.replace(/^-+|-+$/g, '');

/** Letters with accents are outside a-z and become "-", as the service derives slugs. */
export function slugifySiteName(name: string): string {
  const slug = withoutEdgeHyphens(name.trim().toLowerCase().replace(/[^a-z0-9]+/g, '-'));
  return withoutEdgeHyphens(slug.slice(0, SITE_SLUG_MAX)) || 'site';
}

/** The slug's first problem, or null. */
export function validateSiteSlug(slug: string): string | null {
  if (!slug) return 'Slug is required.';
  if (slug.length > SITE_SLUG_MAX) return `Slug must be at most ${SITE_SLUG_MAX} characters.`;
  if (!SLUG_PATTERN.test(slug)) return 'Use lowercase letters, digits and single hyphens (e.g. brand-one).';
  return null;
}
