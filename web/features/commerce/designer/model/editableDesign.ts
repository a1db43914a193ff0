import type { StorefrontNavigation } from '../../storefront/model/navigation';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { HeaderStyle, ThemeFonts, ThemePreset, ThemeRadius } from '../../storefront/model/theme';

/** Colour overrides; null lets the preset's colour apply. */
export interface EditableThemeColors {
  secondary: string | null;
  background: string | null;
  surface: string | null;
  text: string | null;
}

export const COLOR_OVERRIDE_KEYS = ['secondary', 'background', 'surface', 'text'] as const satisfies readonly (keyof EditableThemeColors)[];

export interface EditableTheme {
  preset: ThemePreset;
  /** Held as typed, so it may be anything while the user types. */
  primary: string;
  radius: ThemeRadius;
  header: HeaderStyle;
  colors: EditableThemeColors;
  /** Null: the preset's pairing. */
  fonts: ThemeFonts | null;
  /** Empty when none. */
  faviconUrl: string;
}

/** The designer's working copy of one site's design. */
export interface EditableDesign {
  theme: EditableTheme;
  /** The home page first. */
  pages: StorefrontContentPage[];
  navigation: StorefrontNavigation;
  /** Empty when the site has no logo. */
  logoUrl: string;
}

export type DesignIssueTab = 'brand' | 'pages' | 'navigation';

export interface DesignIssue {
  tab: DesignIssueTab;
  message: string;
  pageId?: string;
  sectionId?: string;
}

/** A site collection as the designer's pickers list it. */
export interface DesignCollection {
  slug: string;
  title: string;
  productCount: number;
}
