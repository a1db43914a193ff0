// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StorefrontSection } from '../../storefront/model/sections';
import { THEME_PRESETS } from '../../storefront/model/theme';
import { buttonTextHint, expandShortHex } from './contrast';
import { sectionSummary } from './sectionSummary';

describe('buttonTextHint', () => {
  it.each([
    [THEME_PRESETS.classic.primary, 'Button text will be white · contrast 4.5:1'],
    [THEME_PRESETS.boutique.primary, 'Button text will be white · contrast 5.3:1'],
    [THEME_PRESETS.wholesale.primary, 'Button text will be white · contrast 4.3:1 — fine for buttons, weak for small text.'],
    [THEME_PRESETS.flash.primary, 'Button text will be white · contrast 2.8:1 — too low, pick a darker or lighter shade.'],
    ['#ffffff', 'Button text will be dark · contrast 17.7:1'],
  ])('%s', (primary, hint) => {
    expect(buttonTextHint(primary)).toBe(hint);
  });

  it.each([
    ['#ABC', '#AABBCC'],
    ['#abcdef', '#abcdef'],
    ['#12', '#12'],
  ])('expandShortHex(%s)', (color, expanded) => {
    expect(expandShortHex(color)).toBe(expanded);
  });
});

describe('sectionSummary', () => {
  it.each<[StorefrontSection, string]>([
    [{ id: 's', type: 'hero', title: ' ', eyebrow: null, subtitle: null, image_url: null, primary_cta: null, secondary_cta: null, align: 'left' }, 'Untitled hero'],
    [{ id: 's', type: 'featured_collections', title: null, category_ids: ['a'], limit: 6 }, '1 selected category'],
    [{ id: 's', type: 'featured_collections', title: null, category_ids: ['a', 'b'], limit: 6 }, '2 selected categories'],
    [{ id: 's', type: 'featured_collections', title: null, category_ids: [], limit: 9 }, 'All categories · up to 9'],
    [{ id: 's', type: 'featured_products', title: null, source: 'newest', category_id: null, collection_slug: null, limit: 4 }, 'Newest · 4 products'],
    [{ id: 's', type: 'featured_products', title: null, source: 'category', category_id: 'c', collection_slug: null, limit: 8 }, 'From a category · 8 products'],
    [{ id: 's', type: 'featured_products', title: null, source: 'collection', category_id: null, collection_slug: 'x', limit: 8 }, 'Featured · 8 products'],
    [{ id: 's', type: 'banner', title: 'Sale', text: null, image_url: null, cta: null, style: 'primary' }, 'Sale'],
    [{ id: 's', type: 'testimonials', title: null, items: [{ quote: 'q', author: 'a', role: null, avatar_url: null }] }, '1 quote'],
    [{ id: 's', type: 'rich_text', title: null, body: `  ${'b'.repeat(70)}`, align: 'left' }, 'b'.repeat(60)],
    [{ id: 's', type: 'rich_text', title: null, body: '', align: 'left' }, 'Empty text'],
    [{ id: 's', type: 'contact', title: null, text: null, show_email: true, show_phone: true, show_address: true }, 'Contact details'],
  ])('%j reads %j', (section, summary) => {
    expect(sectionSummary(section)).toBe(summary);
  });
});
