import { MAX_LAUNCHER_ACTIVITY, type LauncherActivity } from './LauncherActivity';
import { readStoredJson, recentActivityKey, type LauncherHistoryScope } from './launcherStorage';
import { isSuiteAppId } from './suiteApps';

function isActivity(entry: unknown): entry is LauncherActivity {
  if (typeof entry !== 'object' || entry === null) return false;
  const { id, appId, appName, description, timestamp } = entry as Record<string, unknown>;
  return (
    typeof id === 'string' &&
    isSuiteAppId(appId) &&
    typeof appName === 'string' &&
    typeof description === 'string' &&
    typeof timestamp === 'string'
  );
}

/** The well-formed entries of the scope's history, newest first; a damaged history gives fewer, never an error. */
export function readRecentActivity(scope: LauncherHistoryScope): LauncherActivity[] {
  const value = readStoredJson(recentActivityKey(scope));
  if (!Array.isArray(value)) return [];
  return value
    .filter(isActivity)
    .slice(0, MAX_LAUNCHER_ACTIVITY)
    .map(({ id, appId, appName, description, timestamp }) => ({ id, appId, appName, description, timestamp }));
}
