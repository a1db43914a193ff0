import type { LastOpenedApp } from './LauncherActivity';
import { LAST_OPENED_APP_KEY, readStoredJson } from './launcherStorage';
import { isSuiteAppId } from './suiteApps';

export function readLastOpenedApp(): LastOpenedApp | null {
  const value = readStoredJson(LAST_OPENED_APP_KEY) as Partial<LastOpenedApp> | null | undefined;
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  if (!isSuiteAppId(value.appId) || typeof value.openedAt !== 'string') return null;
  return { appId: value.appId, openedAt: value.openedAt };
}
