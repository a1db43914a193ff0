import { getPlatform } from '../auth/getPlatform';

export const ACTIVE_WORKSPACE_KEY = 'qmh_active_workspace_id';
export const LEGACY_ACTIVE_WORKSPACE_KEY = 'hollowtide_active_workspace_id';

/** The desktop keeps the choice across restarts; a browser keeps one per tab. Null when there is none to reach. */
export function workspaceChoiceStorage(): Storage | null {
  if (typeof window === 'undefined') return null;
  try {
    return getPlatform() === 'desktop' ? window.localStorage : window.sessionStorage;
  } catch {
    return null;
  }
}
