import type { DocumentBrand } from '../branding/DocumentBrand';
import type { Language } from '../i18n/language';
import type { Theme } from '../preferences/theme';

/** What every shell and suite application receives about the signed-in user. */
export interface AccountSummary {
  name: string;
  email?: string;
  /** The fixed English role label, or the role value itself. */
  role: string;
  businessName?: string;
  brand?: DocumentBrand;
  onLogout: () => Promise<void>;
  onOpenDisplaySettings?: () => void;
  theme?: Theme;
  onThemeChange?: (theme: Theme) => void;
  language?: Language;
  onLanguageChange?: (language: Language) => void;
}
