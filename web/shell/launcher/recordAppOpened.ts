import { MAX_LAUNCHER_ACTIVITY, type LauncherActivity } from './LauncherActivity';
import { LAST_OPENED_APP_KEY, launcherStorage, RECENT_ACTIVITY_KEY } from './launcherStorage';
import { readRecentActivity } from './readRecentActivity';
import type { SuiteApp } from './suiteApps';

/** Remembers the opening on this device; a storage that refuses changes nothing for the caller. */
export function recordAppOpened(app: SuiteApp): LauncherActivity {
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
    storage.setItem(LAST_OPENED_APP_KEY, JSON.stringify({ appId: app.id, openedAt: now }));
    storage.setItem(RECENT_ACTIVITY_KEY, JSON.stringify([entry, ...readRecentActivity()].slice(0, MAX_LAUNCHER_ACTIVITY)));
  } catch {
    // A full or locked storage only costs the history.
  }
  return entry;
}
