// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { NavItem } from '../../storefront/model/links';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { StorefrontSection } from '../../storefront/model/sections';
import { designSiteFixture } from '../testing/designSiteFixture';
import type { EditableDesign } from './editableDesign';
import { toEditableDesign } from './toEditableDesign';
import { issueCountsByTab, validateSiteDesign } from './validateSiteDesign';

const base = toEditableDesign(designSiteFixture());
const home = base.pages[0] as StorefrontContentPage;

const page = (id: string, slug: string, title: string, sections: StorefrontSection[] = []): StorefrontContentPage => ({ id, slug, title, kind: 'standard', sections });
const withPages = (...pages: StorefrontContentPage[]): EditableDesign => ({ ...base, pages: [home, ...pages] });
const withHeader = (...header: NavItem[]): EditableDesign => ({ ...base, navigation: { header, footer: [] } });
const messages = (design: EditableDesign) => validateSiteDesign(design).map((issue) => issue.message);

const hero = (overrides: Partial<Extract<StorefrontSection, { type: 'hero' }>>): StorefrontSection => ({
  id: 'h1',
  type: 'hero',
  title: 'Hi',
  eyebrow: null,
  subtitle: null,
  image_url: null,
  primary_cta: null,
  secondary_cta: null,
  align: 'left',
  ...overrides,
});

describe('validateSiteDesign', () => {
  it('passes the default design', () => {
    expect(validateSiteDesign(base)).toEqual([]);
  });

  it.each<[string, EditableDesign, string[]]>([
    ['a reserved address', withPages(page('p1', 'cart', 'Cart')), ['Cart: "/cart" is reserved by the storefront.']],
    ['an address with a capital', withPages(page('p1', 'About', 'About')), ['About: the address must be lowercase letters, digits and hyphens.']],
    ['an empty address and title', withPages(page('p1', '', '  ')), ['Every page needs a title.', 'Page: the address must be lowercase letters, digits and hyphens.']],
    ['a title over 80', withPages(page('p1', 'long', 't'.repeat(81))), [`${'t'.repeat(81)}: titles are at most 80 characters.`]],
    ['a shared address, once', withPages(page('p1', 'sale', 'Sale'), page('p2', ' sale', 'Sale 2')), ['Two pages share the address "/sale".']],
    ['a header label of blanks', withHeader({ label: '   ', link: { type: 'home', target: null } }), ['Header link 1 (   ): needs a label.']],
    [
      'an address without scheme, a mailto and an empty search',
      withHeader(
        { label: 'Web', link: { type: 'url', target: 'example.com' } },
        { label: 'Mail', link: { type: 'url', target: 'mailto:shop@example.test' } },
        { label: 'All', link: { type: 'search', target: '' } },
      ),
      ['Header link 1 (Web): the URL must start with http(s)://, mailto: or tel:.'],
    ],
    [
      'a fresh external link and a chosen collection',
      withHeader({ label: 'Web', link: { type: 'url', target: 'https://' } }, { label: 'Sale', link: { type: 'collection', target: 'spring-sale' } }, { label: 'Tel', link: { type: 'url', target: 'TEL:+1555' } }),
      [],
    ],
    [
      'a collection not chosen yet',
      withHeader({ label: 'Sale', link: { type: 'collection', target: '' } }),
      ['Header link 1 (Sale): choose a collection.'],
    ],
    [
      'a quote without author',
      withPages(page('p1', 'reviews', 'Reviews', [{ id: 't1', type: 'testimonials', title: null, items: [{ quote: 'Great', author: ' ', role: null, avatar_url: null }] }])),
      ['Reviews › testimonials: quote 1 needs text and an author.'],
    ],
    [
      'links to pages that are missing or not chosen',
      withHeader({ label: 'Gone', link: { type: 'page', target: 'gone' } }, { label: '', link: { type: 'page', target: ' ' } }),
      ['Header link 1 (Gone): points to a page that doesn\'t exist.', 'Header link 2: needs a label.', 'Header link 2: choose a page.'],
    ],
  ])('%s', (_, design, expected) => {
    expect(messages(design)).toEqual(expected);
  });

  it('lists brand, pages and menus in their fixed order with their places', () => {
    const design: EditableDesign = {
      ...base,
      theme: { ...base.theme, primary: '#12', colors: { secondary: '#abc', background: 'blue', surface: 'x', text: null }, faviconUrl: 'ftp://f.test/i.png' },
      logoUrl: 'logo.png',
      pages: [
        home,
        page('p1', 'sale', 'Sale', [hero({ id: 's1', title: ' ', image_url: 'img.jpg', primary_cta: { label: '', link: { type: 'category', target: '' } } })]),
        page('p2', 'sale', 'Sale again'),
      ],
      navigation: {
        header: [],
        footer: [{ title: ' ', items: [{ label: 'X', link: { type: 'collection', target: '' } }] }],
      },
    };
    expect(validateSiteDesign(design)).toEqual([
      { tab: 'brand', message: 'Primary color must be a hex value like #16875e.' },
      { tab: 'brand', message: 'background color must be a hex value.' },
      { tab: 'brand', message: 'surface color must be a hex value.' },
      { tab: 'brand', message: 'Favicon: must be an absolute http(s) URL.' },
      { tab: 'brand', message: 'Logo: must be an absolute http(s) URL.' },
      { tab: 'pages', pageId: 'p1', sectionId: 's1', message: 'Sale › hero: a headline is required.' },
      { tab: 'pages', pageId: 'p1', sectionId: 's1', message: 'Sale › hero image: must be an absolute http(s) URL.' },
      { tab: 'pages', pageId: 'p1', sectionId: 's1', message: 'Sale › hero: the button needs a label.' },
      { tab: 'pages', pageId: 'p1', sectionId: 's1', message: 'Sale › hero button: choose a category.' },
      { tab: 'pages', message: 'Two pages share the address "/sale".' },
      { tab: 'navigation', message: 'Footer group 1: needs a title.' },
      { tab: 'navigation', message: 'Footer group 1 › link 1 (X): choose a collection.' },
    ]);
    expect(issueCountsByTab(validateSiteDesign(design))).toEqual({ brand: 5, pages: 5, navigation: 2 });
  });

  it.each<[string, StorefrontSection, string[]]>([
    [
      'products without their category or collection',
      { id: 's', type: 'featured_products', title: null, source: 'category', category_id: ' ', collection_slug: null, limit: 8 },
      ['P › featured products: choose the category to show.'],
    ],
    [
      'thirteen hand-picked categories',
      { id: 's', type: 'featured_collections', title: null, category_ids: Array.from({ length: 13 }, (_, n) => `c${n}`), limit: 6 },
      ['P › featured collections: pick at most 12 categories.'],
    ],
    ['a banner without title', { id: 's', type: 'banner', title: '', text: null, image_url: null, cta: null, style: 'primary' }, ['P › banner: a title is required.']],
    ['no quote', { id: 's', type: 'testimonials', title: null, items: [] }, ['P › testimonials: add at least one quote.']],
    [
      'a text over the limit, counted untrimmed',
      { id: 's', type: 'rich_text', title: null, body: `${'x'.repeat(19999)}  `, align: 'left' },
      ['P › rich text: text is longer than 20000 characters.'],
    ],
    ['an empty text', { id: 's', type: 'rich_text', title: null, body: ' \n ', align: 'left' }, ['P › rich text: the text is empty.']],
    ['a button label over 40', hero({ secondary_cta: { label: 'l'.repeat(41), link: { type: 'home', target: null } } }), ['P › hero: button labels are at most 40 characters.']],
  ])('a section: %s', (_, section, expected) => {
    expect(messages(withPages(page('p1', 'promo', 'P', [section])))).toEqual(expected);
  });

  it('counts pages, home pages, sections and menu items over their limits', () => {
    const sections = Array.from({ length: 21 }, (_, n) => hero({ id: `h${n}` }));
    const standard = Array.from({ length: 29 }, (_, n) => page(`p${n}`, `p${n}`, `P${n}`));
    const design: EditableDesign = {
      ...base,
      pages: [home, { ...home, id: 'home-2' }, page('big', 'big', 'Big', sections), ...standard],
      navigation: {
        header: Array.from({ length: 9 }, () => ({ label: 'Home', link: { type: 'home', target: null } })),
        footer: Array.from({ length: 5 }, (_, n) => ({ title: `G${n}`, items: n === 0 ? Array.from({ length: 13 }, () => ({ label: 'H', link: { type: 'home', target: null } })) : [] })),
      },
    };
    expect(messages(design)).toEqual([
      'A site may have at most 30 pages.',
      'Only one home page is allowed.',
      'Big: at most 20 sections per page.',
      'The header holds at most 8 links.',
      'The footer holds at most 4 groups.',
      'G0: at most 12 links per group.',
    ]);
  });
});
