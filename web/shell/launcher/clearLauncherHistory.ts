import { LAST_OPENED_APP_KEY, launcherStorage, RECENT_ACTIVITY_KEY } from './launcherStorage';

export function clearLauncherHistory(): void {
  try {
    const storage = launcherStorage();
    storage?.removeItem(LAST_OPENED_APP_KEY);
    storage?.removeItem(RECENT_ACTIVITY_KEY);
  } catch {
    // Nothing to clear where storage cannot be reached.
  }
}
