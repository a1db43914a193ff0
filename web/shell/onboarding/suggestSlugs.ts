import { validateWorkspaceSlug } from './validateWorkspaceSlug';
import { MAX_SLUG_LENGTH } from './workspaceSlugRules';

const SUFFIXES = ['-hq', '-co', '-2', '-3', '-team'];

/** Up to three alternatives to a taken ID, in a fixed order. */
export function suggestSlugs(slug: string, isTaken: (candidate: string) => boolean): string[] {
  const base = slug.slice(0, MAX_SLUG_LENGTH - 3).replace(/-+$/, '');
  return SUFFIXES.map((suffix) => base + suffix)
    .filter((candidate) => candidate.length <= MAX_SLUG_LENGTH && validateWorkspaceSlug(candidate) === null)
    .filter((candidate) => !isTaken(candidate))
    .slice(0, 3);
}
