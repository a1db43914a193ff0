const LAST_OPENED_APP_KEY = 'last_opened_app';
const RECENT_ACTIVITY_KEY = 'recent_activity_log';
const HISTORY_KEYS = [LAST_OPENED_APP_KEY, RECENT_ACTIVITY_KEY];

/** Whose history: each user keeps one per workspace, so nobody reads another's on a shared device. */
export interface LauncherHistoryScope {
  userId: string;
  workspaceId: string;
}

const scopedKey = (key: string, { userId, workspaceId }: LauncherHistoryScope) =>
  `${key}:${encodeURIComponent(userId)}:${encodeURIComponent(workspaceId)}`;

export const lastOpenedAppKey = (scope: LauncherHistoryScope) => scopedKey(LAST_OPENED_APP_KEY, scope);
export const recentActivityKey = (scope: LauncherHistoryScope) => scopedKey(RECENT_ACTIVITY_KEY, scope);

/** Every user's history keys, and the device-wide ones earlier builds kept. */
export function isLauncherHistoryKey(key: string): boolean {
  return HISTORY_KEYS.some((history) => key === history || key.startsWith(`${history}:`));
}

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
