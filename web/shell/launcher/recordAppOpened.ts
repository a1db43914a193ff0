import { MAX_LAUNCHER_ACTIVITY, type LauncherActivity } from './LauncherActivity';
import { lastOpenedAppKey, launcherStorage, recentActivityKey, type LauncherHistoryScope } from './launcherStorage';
import { readRecentActivity } from './readRecentActivity';
import type { SuiteApp } from './suiteApps';

/** Remembers the opening in the scope's history; a storage that refuses changes nothing for the caller. */
export function recordAppOpened(app: SuiteApp, scope: LauncherHistoryScope): LauncherActivity {
  const now = new Date().toISOString();
  const entry: LauncherActivity = {
    id: `${app.id}-${now}`,
    appId: app.id,
    appName: app.name,
    description: `Opened ${app.name}`,
    timestamp: now,
  };
  const storage = launcherStorage();
  if (!storage) return entry;
  try {
    storage.setItem(lastOpenedAppKey(scope), JSON.stringify({ appId: app.id, openedAt: now }));
    storage.setItem(recentActivityKey(scope), JSON.stringify([entry, ...readRecentActivity(scope)].slice(0, MAX_LAUNCHER_ACTIVITY)));
  } catch {
    // A full or locked storage only costs the history.
  }
  return entry;
}
