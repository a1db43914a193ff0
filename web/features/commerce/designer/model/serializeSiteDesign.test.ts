// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StorefrontSection } from '../../storefront/model/sections';
import type { EditableTheme } from './editableDesign';
import { serializeLink, serializeSection, serializeSiteDesign, serializeTheme } from './serializeSiteDesign';

const theme: EditableTheme = {
  preset: 'classic',
  primary: '#16875E',
  radius: 'md',
  header: 'sticky',
  colors: { secondary: null, background: null, surface: null, text: null },
  fonts: null,
  faviconUrl: '',
};

// Key order matters: working copies are compared by their serialised text.
const keysAndValues = (value: unknown) => JSON.stringify(value);

describe('serializeTheme', () => {
  it('writes the preset values and leaves out what is not set', () => {
    expect(keysAndValues(serializeTheme(theme))).toBe('{"preset":"classic","primary":"#16875e","radius":"md","header":"sticky"}');
  });

  it('writes overrides as held, the pairing and the trimmed favicon', () => {
    const serialized = serializeTheme({
      ...theme,
      colors: { secondary: '#ABC', background: null, surface: null, text: '#101010' },
      fonts: { heading: 'Sora', body: 'Lora' },
      faviconUrl: ' https://x.test/f.png ',
    });
    expect(keysAndValues(serialized)).toBe(
      '{"preset":"classic","primary":"#16875e","radius":"md","header":"sticky","colors":{"secondary":"#ABC","text":"#101010"},"fonts":{"heading":"Sora","body":"Lora"},"favicon_url":"https://x.test/f.png"}',
    );
  });
});

describe('serializeLink', () => {
  it.each([
    [{ type: 'home', target: 'x' }, '{"type":"home"}'],
    [{ type: 'search', target: ' two words ' }, '{"type":"search","target":" two words "}'],
    [{ type: 'search', target: null }, '{"type":"search","target":""}'],
    [{ type: 'page', target: ' about ' }, '{"type":"page","target":"about"}'],
    [{ type: 'url', target: null }, '{"type":"url","target":""}'],
  ] as const)('%j', (link, text) => {
    expect(keysAndValues(serializeLink(link))).toBe(text);
  });
});

describe('serializeSection', () => {
  it.each<[string, StorefrontSection, string]>([
    [
      'a hero with blank optional texts and a button without label',
      {
        id: 'h',
        type: 'hero',
        title: ' Hi ',
        eyebrow: '   ',
        subtitle: null,
        image_url: ' https://x.test/a.jpg ',
        primary_cta: { label: ' Go ', link: { type: 'home', target: null } },
        secondary_cta: { label: '  ', link: { type: 'home', target: null } },
        align: 'center',
      },
      '{"id":"h","type":"hero","title":"Hi","image_url":"https://x.test/a.jpg","primary_cta":{"label":"Go","link":{"type":"home"}},"align":"center"}',
    ],
    [
      'products keep only the target of their source',
      { id: 'p', type: 'featured_products', title: null, source: 'collection', category_id: 'cat-1', collection_slug: 'sale', limit: 4 },
      '{"id":"p","type":"featured_products","source":"collection","collection_slug":"sale","limit":4}',
    ],
    [
      'products from a category',
      { id: 'p', type: 'featured_products', title: 'Tools', source: 'category', category_id: 'cat-1', collection_slug: 'sale', limit: 8 },
      '{"id":"p","type":"featured_products","title":"Tools","source":"category","category_id":"cat-1","limit":8}',
    ],
    [
      'collections copy their list',
      { id: 'c', type: 'featured_collections', title: '', category_ids: [], limit: 6 },
      '{"id":"c","type":"featured_collections","category_ids":[],"limit":6}',
    ],
    [
      'a banner puts its image last',
      { id: 'b', type: 'banner', title: 'Sale', text: 'Now', image_url: 'https://x.test/b.jpg', cta: null, style: 'dark' },
      '{"id":"b","type":"banner","title":"Sale","text":"Now","style":"dark","image_url":"https://x.test/b.jpg"}',
    ],
    [
      'quotes trim and leave out empty roles and photos',
      { id: 't', type: 'testimonials', title: null, items: [{ quote: ' Good ', author: ' Ann ', role: '', avatar_url: null }] },
      '{"id":"t","type":"testimonials","items":[{"quote":"Good","author":"Ann"}]}',
    ],
    [
      'a text trims its body',
      { id: 'r', type: 'rich_text', title: null, body: '\nOne\n\nTwo\n', align: 'left' },
      '{"id":"r","type":"rich_text","body":"One\\n\\nTwo","align":"left"}',
    ],
    [
      'contact flags',
      { id: 'k', type: 'contact', title: 'Hello', text: null, show_email: true, show_phone: false, show_address: true },
      '{"id":"k","type":"contact","title":"Hello","show_email":true,"show_phone":false,"show_address":true}',
    ],
  ])('%s', (_, section, text) => {
    expect(keysAndValues(serializeSection(section))).toBe(text);
  });
});

describe('serializeSiteDesign', () => {
  it('writes every page key, an empty home slug and menu items as they are', () => {
    const serialized = serializeSiteDesign({
      theme,
      logoUrl: '',
      pages: [
        { id: 'home', slug: 'ignored', title: ' Home ', kind: 'home', sections: [] },
        { id: 'faq', slug: ' faq ', title: 'FAQ', kind: 'standard', sections: [] },
      ],
      navigation: { header: [{ label: ' ', link: { type: 'page', target: 'faq' } }], footer: [{ title: ' Help ', items: [{ label: 'FAQ ', link: { type: 'page', target: 'faq' } }] }] },
    });
    expect(keysAndValues(serialized.pages)).toBe(
      '[{"id":"home","slug":"","title":"Home","kind":"home","sections":[]},{"id":"faq","slug":"faq","title":"FAQ","kind":"standard","sections":[]}]',
    );
    expect(keysAndValues(serialized.navigation)).toBe(
      '{"header":[{"label":"","link":{"type":"page","target":"faq"}}],"footer":[{"title":"Help","items":[{"label":"FAQ","link":{"type":"page","target":"faq"}}]}]}',
    );
  });
});
