import { lastOpenedAppKey, launcherStorage, recentActivityKey, type LauncherHistoryScope } from './launcherStorage';

export function clearLauncherHistory(scope: LauncherHistoryScope): void {
  try {
    const storage = launcherStorage();
    storage?.removeItem(lastOpenedAppKey(scope));
    storage?.removeItem(recentActivityKey(scope));
  } catch {
    // Nothing to clear where storage cannot be reached.
  }
}
