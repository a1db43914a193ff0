import { Moon, Sun } from 'lucide-react';
import { useT } from '../../core/i18n/useT';
import type { SuiteAccount } from '../../core/session/SuiteAccount';

/** Shown only when the account can change the theme. */
export function ShellThemeButton({ session }: { session: SuiteAccount }) {
  const { t } = useT('shell');
  const onThemeChange = session.onThemeChange;
  if (!onThemeChange) return null;
  const dark = session.theme === 'dark';
  const label = t(dark ? 'theme.useLight' : 'theme.useDark');
  return (
    <button type="button" className="icon-button theme-toggle" aria-label={label} data-tooltip={label} onClick={() => onThemeChange(dark ? 'light' : 'dark')}>
      {dark ? <Sun size={18} aria-hidden="true" /> : <Moon size={18} aria-hidden="true" />}
    </button>
  );
}
