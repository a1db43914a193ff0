import type { SuiteAppId } from './suiteApps';

/** One opening of an application, as a user's launcher history on this device keeps it. */
export interface LauncherActivity {
  id: string;
  appId: SuiteAppId;
  appName: string;
  description: string;
  timestamp: string;
}

export interface LastOpenedApp {
  appId: SuiteAppId;
  openedAt: string;
}

export const MAX_LAUNCHER_ACTIVITY = 8;
