import { Moon, Sun } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { usePreferences } from './usePreferences';

export function ThemeButton({ className = '', size = 17 }: { className?: string; size?: number }) {
  const preferences = usePreferences();
  const { t } = useTranslation();
  if (!preferences) return null;
  const dark = preferences.theme === 'dark';
  const label = t(dark ? 'launcher.theme.useLight' : 'launcher.theme.useDark');
  return (
    <button type="button" className={`qmh-pref-button ${className}`} aria-label={label} data-tooltip={label} onClick={preferences.toggleTheme}>
      {dark ? <Sun size={size} aria-hidden="true" /> : <Moon size={size} aria-hidden="true" />}
    </button>
  );
}
