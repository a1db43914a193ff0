import { useCallback, useState } from 'react';
import type { Theme } from '../../../core/preferences/theme';
import { COMMERCE_KEYS } from '../api/commerceKeys';
import type { CommerceSession } from './CommerceSession';
import { readStoredText, writeStoredText } from './storedText';

/** The account's theme when the session has one; else the app's own, kept under its key. */
export function useCommerceTheme(session?: CommerceSession): [Theme, (theme: Theme) => void] {
  const [localTheme, setLocalTheme] = useState<Theme>(() => (readStoredText(COMMERCE_KEYS.theme) === 'dark' ? 'dark' : 'light'));
  const setLocal = useCallback((theme: Theme) => {
    setLocalTheme(theme);
    writeStoredText(COMMERCE_KEYS.theme, theme);
  }, []);
  if (session?.theme) return [session.theme, session.onThemeChange ?? setLocal];
  return [localTheme, setLocal];
}
