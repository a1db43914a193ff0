// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { slugify } from './slugify';
import { suggestSlugs } from './suggestSlugs';
import { validateWorkspaceSlug } from './validateWorkspaceSlug';
import { RESERVED_SLUGS } from './workspaceSlugRules';

describe('a workspace ID from a name', () => {
  it.each<[string, string]>([
    ['Café de l’Ouest', 'cafe-de-louest'],
    ["  --Hello   World!!", 'hello-world'],
    ['a'.repeat(70), 'a'.repeat(63)],
    [`${'a'.repeat(62)} b`, 'a'.repeat(62)],
    ['!!! ... ???', ''],
    ['Ｆｕｌｌｗｉｄｔｈ Ⅻ', 'fullwidth-xii'],
    ['Smith & Sons, Ltd.', 'smith-sons-ltd'],
    ["O'Brien's Bikes", 'obriens-bikes'],
    ['Straße 42', 'stra-e-42'],
    ['東京ストア', ''],
  ])('%j gives %j', (name, slug) => {
    expect(slugify(name)).toBe(slug);
  });
});

describe('workspace ID rules, first broken rule only', () => {
  it.each<[string, string | null]>([
    ['', 'empty'],
    ['a'.repeat(64), 'tooLong'],
    [`${'a'.repeat(63)}A`, 'tooLong'],
    ['a'.repeat(63), null],
    ['Shop', 'characters'],
    ['shop_1', 'characters'],
    ['shop 1', 'characters'],
    ['shöp', 'characters'],
    ['shop\n', 'characters'],
    ['-shop', 'edgeHyphen'],
    ['shop-', 'edgeHyphen'],
    ['my--shop', 'doubleHyphen'],
    ['admin', 'reserved'],
    ['qmh', 'reserved'],
    ['qmh-master', 'reserved'],
    ['admins', null],
    ['shop-2', null],
  ])('%j: %s', (slug, problem) => {
    expect(validateWorkspaceSlug(slug)).toBe(problem);
  });

  it('reserves exactly the 27 names', () => {
    expect(RESERVED_SLUGS.size).toBe(27);
    for (const slug of RESERVED_SLUGS) expect(validateWorkspaceSlug(slug)).toBe('reserved');
  });
});

describe('alternatives to a taken ID', () => {
  it.each<[string, (candidate: string) => boolean, string[]]>([
    ['north-star', () => false, ['north-star-hq', 'north-star-co', 'north-star-2']],
    ['north-star', (candidate) => candidate.endsWith('-hq'), ['north-star-co', 'north-star-2', 'north-star-3']],
    ['north-star', () => true, []],
    [`${'a'.repeat(59)}-bc`, () => false, [`${'a'.repeat(59)}-hq`, `${'a'.repeat(59)}-co`, `${'a'.repeat(59)}-2`]],
    ['a'.repeat(63), (candidate) => candidate.endsWith('-hq') || candidate.endsWith('-co'), [`${'a'.repeat(60)}-2`, `${'a'.repeat(60)}-3`]],
    ['adm', () => false, ['adm-hq', 'adm-co', 'adm-2']],
  ])('for %j', (slug, isTaken, suggestions) => {
    expect(suggestSlugs(slug, isTaken)).toEqual(suggestions);
  });

  it('drops candidates that would break a rule', () => {
    // "-team" from 59 characters would be 64 long.
    expect(suggestSlugs('a'.repeat(59), (candidate) => !candidate.endsWith('-team'))).toEqual([]);
  });
});
