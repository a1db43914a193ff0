import { isLauncherHistoryKey, launcherStorage } from './launcherStorage';

/** At sign-out: every user's history goes, so the next person at this device inherits no one's. */
export function forgetLauncherHistories(): void {
  try {
    const storage = launcherStorage();
    if (!storage) return;
    const keys = Array.from({ length: storage.length }, (_, index) => storage.key(index)).filter((key) => key !== null);
    for (const key of keys) if (isLauncherHistoryKey(key)) storage.removeItem(key);
  } catch {
    // Nothing to forget where storage cannot be reached.
  }
}
