import type { TFunction } from 'i18next';
import { SUITE_APP_STATUS_KEYS, type SuiteApp } from './suiteApps';

export interface LocalizedSuiteApp {
  name: string;
  description: string;
  features: string[];
  status: string;
}

/** The card texts in the interface language, the catalogue's English where the dictionary has none. */
export function localizeSuiteApp(t: TFunction, app: SuiteApp): LocalizedSuiteApp {
  const base = `launcher.apps.${app.id}`;
  const features: unknown = t(`${base}.features`, { returnObjects: true, defaultValue: app.features });
  return {
    name: t(`${base}.name`, { defaultValue: app.name }),
    description: t(`${base}.description`, { defaultValue: app.description }),
    features: Array.isArray(features) ? features.map(String) : app.features,
    status: t(SUITE_APP_STATUS_KEYS[app.status], { defaultValue: app.status }),
  };
}
