// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { slugifySiteName, validateSiteSlug } from './siteSlug';
import { canTransitionSite } from './siteStatus';
import type { SiteStatus } from './Site';

describe('site slugs', () => {
  it.each([
    ['  Ñandú Shop!!  ', 'and-shop'],
    ['Summer Sale 2026', 'summer-sale-2026'],
    ['!!!', 'site'],
    ['', 'site'],
    ['a'.repeat(62) + ' bcdefg', 'a'.repeat(62)],
    ['--Brand__One--', 'brand-one'],
  ])('%j slugifies to %j', (name, slug) => {
    expect(slugifySiteName(name)).toBe(slug);
    expect(validateSiteSlug(slug)).toBeNull();
  });

  it('a long name stays within 63 characters without a trailing hyphen', () => {
    const slug = slugifySiteName('word '.repeat(14));
    expect(slug.length).toBeLessThanOrEqual(63);
    expect(slug.endsWith('-')).toBe(false);
  });

  it.each([
    ['', 'Slug is required.'],
    ['a'.repeat(64), 'Slug must be at most 63 characters.'],
    ['brand--one', 'Use lowercase letters, digits and single hyphens (e.g. brand-one).'],
    ['-brand', 'Use lowercase letters, digits and single hyphens (e.g. brand-one).'],
    ['brand_one', 'Use lowercase letters, digits and single hyphens (e.g. brand-one).'],
    ['Brand', 'Use lowercase letters, digits and single hyphens (e.g. brand-one).'],
  ])('%j is refused with %j', (slug, problem) => {
    expect(validateSiteSlug(slug)).toBe(problem);
  });
});

describe('site status machine', () => {
  const allowed: Record<SiteStatus, SiteStatus[]> = {
    draft: ['draft', 'live', 'archived'],
    live: ['live', 'paused', 'archived'],
    paused: ['paused', 'live', 'archived'],
    archived: ['archived', 'draft'],
  };
  const statuses: SiteStatus[] = ['draft', 'live', 'paused', 'archived'];
  it.each(statuses.flatMap((from) => statuses.map((to) => [from, to, allowed[from].includes(to)] as const)))('%s → %s allowed: %s', (from, to, expected) => {
    expect(canTransitionSite(from, to)).toBe(expected);
  });
});
