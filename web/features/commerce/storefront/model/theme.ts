import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';
import type { JsonObject } from '../../model/Site';
import { isObject, trimmedText } from './raw';

export const THEME_PRESET_CODES = ['classic', 'boutique', 'wholesale', 'flash'] as const;
export type ThemePreset = (typeof THEME_PRESET_CODES)[number];

export const HEADER_STYLES = ['sticky', 'minimal', 'dense', 'campaign'] as const;
export type HeaderStyle = (typeof HEADER_STYLES)[number];

export const RADIUS_PX = { sm: 4, md: 8, lg: 14 } as const;
export type ThemeRadius = keyof typeof RADIUS_PX;

export const STOREFRONT_FONTS = [
  'Inter',
  'Manrope',
  'DM Sans',
  'Work Sans',
  'Poppins',
  'Nunito Sans',
  'Source Sans 3',
  'Space Grotesk',
  'Sora',
  'Playfair Display',
  'Lora',
  'Merriweather',
] as const;
export type StorefrontFont = (typeof STOREFRONT_FONTS)[number];

const SERIF_FONTS: ReadonlySet<string> = new Set(['Playfair Display', 'Lora', 'Merriweather']);

export interface ThemeColors {
  secondary: string;
  background: string;
  surface: string;
  text: string;
}

export interface ThemeFonts {
  heading: StorefrontFont;
  body: StorefrontFont;
}

export interface StorefrontTheme {
  preset: ThemePreset;
  primary: string;
  radius: ThemeRadius;
  header: HeaderStyle;
  colors: ThemeColors;
  fonts: ThemeFonts;
  faviconUrl: string | null;
}

type PresetValues = Omit<StorefrontTheme, 'preset' | 'faviconUrl'> & { description: string };

export const THEME_PRESETS: Readonly<Record<ThemePreset, PresetValues>> = {
  classic: {
    description: 'Category-first storefront for broad catalogs with filters and reviews.',
    primary: '#16875e',
    colors: { secondary: '#0e1c2b', background: '#f6f8f7', surface: '#ffffff', text: '#17211d' },
    fonts: { heading: 'Inter', body: 'Inter' },
    radius: 'md',
    header: 'sticky',
  },
  boutique: {
    description: 'Editorial layout with large imagery and serif type for curated collections.',
    primary: '#7457c7',
    colors: { secondary: '#2a2442', background: '#faf8fc', surface: '#ffffff', text: '#1f1a2e' },
    fonts: { heading: 'Playfair Display', body: 'Lora' },
    radius: 'lg',
    header: 'minimal',
  },
  wholesale: {
    description: 'Dense, information-first layout for trade pricing and quick ordering.',
    primary: '#1677e8',
    colors: { secondary: '#12283b', background: '#f4f6f9', surface: '#ffffff', text: '#10202e' },
    fonts: { heading: 'Space Grotesk', body: 'DM Sans' },
    radius: 'sm',
    header: 'dense',
  },
  flash: {
    description: 'High-energy campaign store for launches and clearance events.',
    primary: '#d88900',
    colors: { secondary: '#1b1b1b', background: '#fff8ec', surface: '#ffffff', text: '#1f1a12' },
    fonts: { heading: 'Poppins', body: 'Nunito Sans' },
    radius: 'md',
    header: 'campaign',
  },
};

export const THEME_PRESET_LABELS: Readonly<Record<ThemePreset, string>> = {
  classic: 'Classic Retail',
  boutique: 'Boutique',
  wholesale: 'Wholesale B2B',
  flash: 'Flash Sale',
};

const HEX_COLOR = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i;

/** A #rgb or #rrggbb text as lower-case #rrggbb, else null. */
export function normalizeHex(raw: unknown): string | null {
  const text = trimmedText(raw);
  if (!text || !HEX_COLOR.test(text)) return null;
  const digits = text.slice(1).toLowerCase();
  return `#${digits.length === 3 ? [...digits].map((d) => d + d).join('') : digits}`;
}

function channels(hex: string): [number, number, number] {
  const value = normalizeHex(hex) ?? '#000000';
  return [1, 3, 5].map((at) => parseInt(value.slice(at, at + 2), 16)) as [number, number, number];
}

const clampByte = (value: number) => Math.min(255, Math.max(0, Math.floor(value + 0.5)));

export function mixColors(a: string, b: string, ratio: number): string {
  const from = channels(a);
  const to = channels(b);
  return `#${from.map((c, i) => clampByte(c + (to[i] - c) * ratio).toString(16).padStart(2, '0')).join('')}`;
}

export function relativeLuminance(color: string): number {
  const [r, g, b] = channels(color).map((c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrastText(background: string): string {
  return relativeLuminance(background) > 0.45 ? '#111a16' : '#ffffff';
}

const oneOf = <T extends string>(values: readonly T[], raw: unknown, fallback: T): T =>
  (values as readonly unknown[]).includes(raw) ? (raw as T) : fallback;

export function resolveStorefrontTheme(raw?: JsonObject | null): StorefrontTheme {
  const stored = isObject(raw) ? raw : {};
  const preset = oneOf(THEME_PRESET_CODES, stored.preset, 'classic');
  const base = THEME_PRESETS[preset];
  const colors = isObject(stored.colors) ? stored.colors : {};
  const fonts = isObject(stored.fonts) ? stored.fonts : {};
  const favicon = trimmedText(stored.favicon_url);
  return {
    preset,
    primary: normalizeHex(stored.primary) ?? base.primary,
    radius: oneOf(Object.keys(RADIUS_PX) as ThemeRadius[], stored.radius, base.radius),
    header: oneOf(HEADER_STYLES, stored.header, base.header),
    colors: {
      secondary: normalizeHex(colors.secondary) ?? base.colors.secondary,
      background: normalizeHex(colors.background) ?? base.colors.background,
      surface: normalizeHex(colors.surface) ?? base.colors.surface,
      text: normalizeHex(colors.text) ?? base.colors.text,
    },
    fonts: {
      heading: oneOf(STOREFRONT_FONTS, fonts.heading, base.fonts.heading),
      body: oneOf(STOREFRONT_FONTS, fonts.body, base.fonts.body),
    },
    faviconUrl: favicon && /^https?:\/\//i.test(favicon) ? favicon : null,
  };
}

export function fontStack(family: string): string {
  const fallback = SERIF_FONTS.has(family) ? 'Georgia, serif' : 'system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
  return family === 'Inter' ? `"Inter Variable", Inter, ${fallback}` : `"${family}", ${fallback}`;
}

export function storefrontThemeVariables(theme: StorefrontTheme): Record<string, string> {
  const { primary } = theme;
  const { secondary, background, surface, text } = theme.colors;
  const radius = RADIUS_PX[theme.radius];
  return {
    '--sf-primary': primary,
    '--sf-primary-strong': mixColors(primary, '#000000', 0.18),
    '--sf-primary-soft': mixColors(primary, surface, 0.88),
    '--sf-on-primary': contrastText(primary),
    '--sf-secondary': secondary,
    '--sf-on-secondary': contrastText(secondary),
    '--sf-bg': background,
    '--sf-surface': surface,
    '--sf-soft': mixColors(background, text, 0.04),
    '--sf-border': mixColors(background, text, 0.12),
    '--sf-text': text,
    '--sf-muted': mixColors(text, background, 0.42),
    '--sf-font-heading': fontStack(theme.fonts.heading),
    '--sf-font-body': fontStack(theme.fonts.body),
    '--sf-radius': `${radius}px`,
    '--sf-radius-sm': `${Math.max(2, Math.round(radius / 2))}px`,
    '--sf-radius-lg': `${radius + 6}px`,
  };
}

/** The web-font stylesheet for the theme's fonts; Inter ships with the application. */
export function storefrontFontsUrl(fonts: ThemeFonts, serviceUrl: string = BUILD_SETTINGS.storefrontFontsUrl): string | null {
  const families = [...new Set([fonts.heading, fonts.body])].filter((family) => family !== 'Inter');
  if (families.length === 0) return null;
  const query = families.map((family) => `family=${encodeURIComponent(family).replace(/%20/g, '+')}:wght@400;500;600;700;800`);
  return `${serviceUrl.replace(/\/+$/, '')}/css2?${query.join('&')}&display=swap`;
}
