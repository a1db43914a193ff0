import { MAX_SLUG_LENGTH, RESERVED_SLUGS, type SlugProblem } from './workspaceSlugRules';

/** The first rule the ID breaks, in this order, or null. */
export function validateWorkspaceSlug(slug: string): SlugProblem | null {
  if (slug === '') return 'empty';
  if (slug.length > MAX_SLUG_LENGTH) return 'tooLong';
  if (!/^[a-z0-9-]+$/.test(slug)) return 'characters';
  if (slug.startsWith('-') || slug.endsWith('-')) return 'edgeHyphen';
  if (slug.includes('--')) return 'doubleHyphen';
  if (RESERVED_SLUGS.has(slug)) return 'reserved';
  return null;
}
