import { useEffect, useState } from 'react';
import type { AccountSummary } from '../../../core/account/AccountSummary';
import type { Theme } from '../../../core/preferences/theme';
import { CRM_THEME_KEY, readStored, writeStored } from '../data/crmStorage';

/**
 * The account's shared theme when it carries one, else the CRM's own, kept under its key. Only the CRM's own
 * theme is written back, so a CRM that follows the shared preference leaves the key as it found it.
 */
export function useCrmTheme(account: AccountSummary | undefined): { theme: Theme; toggleTheme: () => void } {
  const [local, setLocal] = useState<Theme>(() => (readStored(CRM_THEME_KEY) === 'dark' ? 'dark' : 'light'));
  const shared = account?.theme && account.onThemeChange ? { theme: account.theme, change: account.onThemeChange } : null;
  const followsShared = shared !== null;
  useEffect(() => {
    if (!followsShared) writeStored(CRM_THEME_KEY, local);
  }, [followsShared, local]);
  const theme = shared?.theme ?? local;
  const other: Theme = theme === 'dark' ? 'light' : 'dark';
  return { theme, toggleTheme: () => (shared ? shared.change(other) : setLocal(other)) };
}
