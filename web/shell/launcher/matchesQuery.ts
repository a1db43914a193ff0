import type { LocalizedSuiteApp } from './localizeSuiteApp';
import type { SuiteApp } from './suiteApps';

/** Whether the query occurs in the card's texts, localised or English; a blank query matches every card. */
export function matchesQuery(app: SuiteApp, localized: LocalizedSuiteApp, query: string): boolean {
  const needle = query.trim().toLowerCase();
  if (!needle) return true;
  const haystack = [localized.name, localized.description, ...localized.features, app.name, app.description, ...app.features]
    .join(' ')
    .toLowerCase();
  return haystack.includes(needle);
}
