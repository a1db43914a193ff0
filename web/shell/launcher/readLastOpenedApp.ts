import type { LastOpenedApp } from './LauncherActivity';
import { lastOpenedAppKey, readStoredJson, type LauncherHistoryScope } from './launcherStorage';
import { isSuiteAppId } from './suiteApps';

export function readLastOpenedApp(scope: LauncherHistoryScope): LastOpenedApp | null {
  const value = readStoredJson(lastOpenedAppKey(scope)) as Partial<LastOpenedApp> | null | undefined;
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  if (!isSuiteAppId(value.appId) || typeof value.openedAt !== 'string') return null;
  return { appId: value.appId, openedAt: value.openedAt };
}
