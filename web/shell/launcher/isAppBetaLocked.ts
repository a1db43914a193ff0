import { COMING_SOON_APPS_OPEN } from '../../core/config/buildSettings';
import { SUITE_APPS, type SuiteApp } from './suiteApps';

/** Whether the application is held back in this build: the catalogue says so and this is not a test build. */
export function isHeldBack(app: SuiteApp): boolean {
  return app.betaLocked === true && !COMING_SOON_APPS_OPEN;
}

/** Whether the catalogue holds the application back in this build; false for ids it does not list. */
export function isAppBetaLocked(appId: string): boolean {
  return SUITE_APPS.some((app) => app.id === appId && isHeldBack(app));
}
