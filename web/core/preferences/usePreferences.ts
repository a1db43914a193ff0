import { useContext } from 'react';
import { PreferencesContext, type DisplayPreferences } from './PreferencesContext';

/** Null outside a PreferencesProvider: callers that may render there test for it. */
export function usePreferences(): DisplayPreferences | null {
  return useContext(PreferencesContext);
}
