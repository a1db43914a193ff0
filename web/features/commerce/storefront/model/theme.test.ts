// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  contrastText,
  fontStack,
  mixColors,
  resolveStorefrontTheme,
  storefrontFontsUrl,
  storefrontThemeVariables,
  THEME_PRESETS,
} from './theme';

const FONTS_SERVICE = 'https://fonts.example.test';

describe('theme resolution', () => {
  it('fills a partial boutique theme from its preset and normalises a short hex colour', () => {
    const theme = resolveStorefrontTheme({ preset: 'boutique', primary: ' #ABC ' });
    expect(theme).toMatchObject({ preset: 'boutique', primary: '#aabbcc', radius: 'lg', header: 'minimal', fonts: { heading: 'Playfair Display', body: 'Lora' } });
    expect(storefrontFontsUrl(theme.fonts, FONTS_SERVICE)).toBe(
      `${FONTS_SERVICE}/css2?family=Playfair+Display:wght@400;500;600;700;800&family=Lora:wght@400;500;600;700;800&display=swap`,
    );
  });

  it.each([
    ['an unknown preset', { preset: 'neon' }],
    ['a named colour', { primary: 'red', colors: { text: 'red' } }],
    ['a five-digit hex colour', { primary: '#12345', colors: { background: '#12345' } }],
    ['a font outside the list', { fonts: { heading: 'Comic Sans', body: 42 } }],
    ['colours and fonts given as lists', { colors: ['#000000'], fonts: ['Lora'] }],
    ['an unknown radius and header', { radius: 'xl', header: 'floating' }],
  ])('falls back to the classic values for %s', (_, raw) => {
    const { primary, radius, header, colors, fonts } = THEME_PRESETS.classic;
    expect(resolveStorefrontTheme(raw)).toEqual({ preset: 'classic', primary, radius, header, colors, fonts, faviconUrl: null });
  });

  it.each([
    ['ftp://example.test/icon.png', null],
    ['  https://example.test/icon.png  ', 'https://example.test/icon.png'],
    ['HTTP://example.test/icon.png', 'HTTP://example.test/icon.png'],
    ['/icon.png', null],
    [12, null],
  ])('favicon %j resolves to %j', (favicon_url, expected) => {
    expect(resolveStorefrontTheme({ favicon_url }).faviconUrl).toBe(expected);
  });

  it('treats no stored theme as the classic preset', () => {
    expect(resolveStorefrontTheme(undefined).preset).toBe('classic');
    expect(resolveStorefrontTheme(null).primary).toBe('#16875e');
  });
});

describe('theme variables', () => {
  it.each([
    [
      'classic',
      {
        '--sf-primary-strong': '#126f4d',
        '--sf-primary-soft': '#e3f1ec',
        '--sf-on-primary': '#ffffff',
        '--sf-soft': '#edefee',
        '--sf-border': '#dbdedd',
        '--sf-muted': '#757b79',
        '--sf-radius': '8px',
        '--sf-radius-sm': '4px',
        '--sf-radius-lg': '14px',
        '--sf-font-heading': '"Inter Variable", Inter, system-ui, -apple-system, "Segoe UI", Roboto, sans-serif',
      },
    ],
    ['flash', { '--sf-primary-strong': '#b17000', '--sf-primary-soft': '#faf1e0', '--sf-muted': '#7d776e', '--sf-on-primary': '#ffffff' }],
    ['wholesale', { '--sf-radius': '4px', '--sf-radius-sm': '2px', '--sf-radius-lg': '10px' }],
    ['boutique', { '--sf-font-body': '"Lora", Georgia, serif' }],
  ])('the %s preset', (preset, expected) => {
    expect(storefrontThemeVariables(resolveStorefrontTheme({ preset }))).toMatchObject(expected);
  });

  it.each([
    ['#d88900', '#ffffff'],
    ['#ffffff', '#111a16'],
    ['#000000', '#ffffff'],
    ['#f6f8f7', '#111a16'],
  ])('text on %s is %s', (background, text) => {
    expect(contrastText(background)).toBe(text);
  });

  it('clamps and rounds half up when mixing', () => {
    expect(mixColors('#000000', '#ffffff', 0.5)).toBe('#808080');
    expect(mixColors('#000000', '#ffffff', 2)).toBe('#ffffff');
    expect(mixColors('#ffffff', '#000000', 2)).toBe('#000000');
  });
});

describe('fonts', () => {
  it.each([
    [{ heading: 'Inter', body: 'Inter' }, null],
    [{ heading: 'Sora', body: 'Sora' }, `${FONTS_SERVICE}/css2?family=Sora:wght@400;500;600;700;800&display=swap`],
    [{ heading: 'Inter', body: 'Source Sans 3' }, `${FONTS_SERVICE}/css2?family=Source+Sans+3:wght@400;500;600;700;800&display=swap`],
  ] as const)('%j asks for %s', (fonts, url) => {
    expect(storefrontFontsUrl(fonts, `${FONTS_SERVICE}/`)).toBe(url);
  });

  it.each([
    ['Merriweather', '"Merriweather", Georgia, serif'],
    ['DM Sans', '"DM Sans", system-ui, -apple-system, "Segoe UI", Roboto, sans-serif'],
  ])('%s stacks as %s', (family, stack) => {
    expect(fontStack(family)).toBe(stack);
  });
});
