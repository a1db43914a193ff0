import { createContext } from 'react';
import type { Language } from '../i18n/language';
import type { DisplayScale } from './displayScale';
import type { Theme } from './theme';

export interface DisplayPreferences {
  scale: DisplayScale;
  setScale: (scale: DisplayScale) => void;
  theme: Theme;
  setTheme: (theme: Theme) => void;
  toggleTheme: () => void;
  language: Language;
  setLanguage: (language: Language) => void;
  openDisplaySettings: () => void;
}

export const PreferencesContext = createContext<DisplayPreferences | null>(null);
