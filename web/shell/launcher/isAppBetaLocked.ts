import { SUITE_APPS } from './suiteApps';

/** Whether the catalogue holds the application back in this release; false for ids it does not list. */
export function isAppBetaLocked(appId: string): boolean {
  return SUITE_APPS.some((app) => app.id === appId && app.betaLocked === true);
}
