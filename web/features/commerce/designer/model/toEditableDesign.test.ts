// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { designSiteFixture } from '../testing/designSiteFixture';
import { toEditableDesign, toEditableTheme } from './toEditableDesign';

describe('toEditableTheme', () => {
  it.each([
    ['nothing stored', undefined, { preset: 'classic', primary: '#16875e', radius: 'md', header: 'sticky', fonts: null, faviconUrl: '' }],
    ['a padded three-digit colour stays three-digit, lower-cased', { primary: '  #ABC ' }, { primary: '#abc' }],
    ['a five-digit colour falls back to the preset', { preset: 'flash', primary: '#12345' }, { primary: '#d88900' }],
    ['an ftp favicon reads as empty', { favicon_url: 'ftp://x.test/f.png' }, { faviconUrl: '' }],
    ['an https favicon is trimmed', { favicon_url: ' https://x.test/f.png ' }, { faviconUrl: 'https://x.test/f.png' }],
    ['one unknown font takes the preset for it', { preset: 'boutique', fonts: { heading: 'Sora', body: 'Comic' } }, { fonts: { heading: 'Sora', body: 'Lora' } }],
    ['two unknown fonts give no pairing', { fonts: { heading: 'Comic', body: 'Papyrus' } }, { fonts: null }],
    ['fonts as a list count as empty', { fonts: ['Sora'] }, { fonts: null }],
    ['an unknown preset, radius and header', { preset: 'neon', radius: 'xl', header: 'floating' }, { preset: 'classic', radius: 'md', header: 'sticky' }],
    ['a preset supplies the fallbacks', { preset: 'wholesale' }, { primary: '#1677e8', radius: 'sm', header: 'dense' }],
  ])('%s', (_, stored, expected) => {
    expect(toEditableTheme(stored)).toMatchObject(expected);
  });

  it('keeps only valid colour overrides, trimmed and lower-cased', () => {
    expect(toEditableTheme({ colors: { secondary: ' #ABC', background: 'red', surface: 42, text: '#FFFFFF' } }).colors).toEqual({
      secondary: '#abc',
      background: null,
      surface: null,
      text: '#ffffff',
    });
  });
});

describe('toEditableDesign', () => {
  it('gives a site without stored pages the three default pages', () => {
    const design = toEditableDesign(designSiteFixture());
    expect(design.pages.map((page) => [page.id, page.slug, page.kind, page.sections.map((section) => section.id)])).toEqual([
      ['home', '', 'home', ['hero', 'collections', 'featured', 'newest']],
      ['about', 'about', 'standard', ['about-text']],
      ['contact', 'contact', 'standard', ['contact-block']],
    ]);
    expect(design.pages[0]?.sections[0]).toMatchObject({ eyebrow: 'New season stock', title: 'Welcome to Harbor Tools' });
  });

  it('cuts the greeting of a 200-character name to a 120-character headline', () => {
    const hero = toEditableDesign(designSiteFixture({ name: 'n'.repeat(200) })).pages[0]?.sections[0];
    expect(hero?.type === 'hero' && hero.title).toHaveLength(120);
    expect(hero?.type === 'hero' && hero.title.startsWith('Welcome to ')).toBe(true);
  });

  it('puts the stored home page first and reads the logo and navigation', () => {
    const design = toEditableDesign(
      designSiteFixture({
        logoUrl: 'https://cdn.test/logo.png',
        pages: [
          { id: 'faq', slug: 'faq', title: 'FAQ', kind: 'standard', sections: [] },
          { id: 'start', slug: '', title: 'Start', kind: 'home', sections: [] },
        ],
        navigation: { header: [{ label: 'FAQ', link: { type: 'page', target: 'faq' } }, { label: '', link: { type: 'home' } }] },
      }),
    );
    expect(design.pages.map((page) => page.id)).toEqual(['start', 'faq']);
    expect(design.logoUrl).toBe('https://cdn.test/logo.png');
    expect(design.navigation).toEqual({ header: [{ label: 'FAQ', link: { type: 'page', target: 'faq' } }], footer: [] });
    expect(toEditableDesign(designSiteFixture()).logoUrl).toBe('');
  });
});
