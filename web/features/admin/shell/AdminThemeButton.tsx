import { Moon, Sun } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { usePreferences } from '../../../core/preferences/usePreferences';

export function AdminThemeButton() {
  const preferences = usePreferences();
  const { t } = useTranslation();
  if (!preferences) return null;
  const dark = preferences.theme === 'dark';
  const label = t(dark ? 'admin.console.useLightTheme' : 'admin.console.useDarkTheme');
  return (
    <button type="button" className="adm-icon-button" aria-label={label} data-tooltip={label} onClick={preferences.toggleTheme}>
      {dark ? <Sun size={18} aria-hidden="true" /> : <Moon size={18} aria-hidden="true" />}
    </button>
  );
}
