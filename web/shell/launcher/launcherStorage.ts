export const LAST_OPENED_APP_KEY = 'last_opened_app';
export const RECENT_ACTIVITY_KEY = 'recent_activity_log';

/** Local storage, or null where there is none or touching it throws. */
export function launcherStorage(): Storage | null {
  try {
    return typeof window === 'undefined' ? null : window.localStorage;
  } catch {
    return null;
  }
}

/** The parsed value under the key; absent, unparsable or unreadable values are undefined. */
export function readStoredJson(key: string): unknown {
  try {
    const text = launcherStorage()?.getItem(key);
    return text == null ? undefined : JSON.parse(text);
  } catch {
    return undefined;
  }
}
