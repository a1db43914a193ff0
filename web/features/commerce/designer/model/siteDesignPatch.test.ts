// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { EditableDesign } from './editableDesign';
import { designSiteFixture } from '../testing/designSiteFixture';
import { siteDesignPatch } from './siteDesignPatch';
import { toEditableDesign } from './toEditableDesign';

const storedPages = [{ id: 'home', slug: '', title: 'Home', kind: 'home', sections: [{ id: 'r', type: 'rich_text', body: 'Hello', align: 'left' }] }];

describe('siteDesignPatch', () => {
  it.each<[string, Parameters<typeof designSiteFixture>[0]]>([
    ['no stored design', {}],
    ['stored pages, theme and navigation', { pages: storedPages, theme: { preset: 'flash', primary: '#ABC' }, navigation: { header: [{ label: 'Home', link: { type: 'home' } }] } }],
    ['a logo with blanks around it', { logoUrl: ' https://cdn.test/logo.png ' }],
  ])('gives no patch for an unedited working copy: %s', (_, site) => {
    const stored = designSiteFixture(site);
    expect(siteDesignPatch(toEditableDesign(stored), stored)).toBeNull();
  });

  it.each<[string, Parameters<typeof designSiteFixture>[0], (design: EditableDesign) => EditableDesign, unknown]>([
    ['only the logo', {}, (design) => ({ ...design, logoUrl: ' https://cdn.test/new.png ' }), { rowVersion: 3, logoUrl: 'https://cdn.test/new.png' }],
    ['the logo cleared', { logoUrl: 'https://cdn.test/logo.png' }, (design) => ({ ...design, logoUrl: '  ' }), { rowVersion: 3, logoUrl: null }],
    [
      'only the theme of a site without stored pages',
      {},
      (design) => ({ ...design, theme: { ...design.theme, header: 'dense' } }),
      { rowVersion: 3, theme: { preset: 'classic', primary: '#16875e', radius: 'md', header: 'dense' } },
    ],
    ['only the navigation', {}, (design) => ({ ...design, navigation: { header: [], footer: [{ title: 'Help', items: [] }] } }), { rowVersion: 3, navigation: { header: [], footer: [{ title: 'Help', items: [] }] } }],
  ])('carries %s with the row version', (_, site, edit, patch) => {
    const stored = designSiteFixture(site);
    expect(siteDesignPatch(edit(toEditableDesign(stored)), stored)).toStrictEqual(patch);
  });

  it('writes the default pages once something on them changes', () => {
    const stored = designSiteFixture();
    const design = toEditableDesign(stored);
    const patch = siteDesignPatch({ ...design, pages: design.pages.slice(0, 2) }, stored);
    expect(Object.keys(patch ?? {})).toEqual(['rowVersion', 'pages']);
    expect((patch?.pages as { id: string }[]).map((page) => page.id)).toEqual(['home', 'about']);
  });

  it('sees an edit inside one page and its undoing', () => {
    const stored = designSiteFixture({ pages: storedPages });
    const design = toEditableDesign(stored);
    const withBody = (body: string): EditableDesign => ({
      ...design,
      pages: design.pages.map((page) => ({ ...page, sections: page.sections.map((section) => (section.type === 'rich_text' ? { ...section, body } : section)) })),
    });
    expect(siteDesignPatch(withBody('Hello!'), stored)).toMatchObject({ rowVersion: 3, pages: [{ sections: [{ body: 'Hello!' }] }] });
    expect(siteDesignPatch(withBody('Hello '), stored)).toBeNull();
  });

  it('compares against the site it is given, so an edit undone elsewhere leaves no patch', () => {
    const before = designSiteFixture();
    const edited = { ...toEditableDesign(before), theme: { ...toEditableDesign(before).theme, radius: 'lg' as const } };
    const after = designSiteFixture({ rowVersion: 4, theme: { preset: 'classic', primary: '#16875e', radius: 'lg', header: 'sticky' } });
    expect(siteDesignPatch(edited, before)).toMatchObject({ rowVersion: 3 });
    expect(siteDesignPatch(edited, after)).toBeNull();
  });
});
