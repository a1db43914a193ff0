import { isHeldBack } from './isAppBetaLocked';
import type { SuiteApp } from './suiteApps';

export type LauncherLockReason = 'beta' | 'role';

/** Why the current user cannot open the application, or null when it opens. */
export function lockReasonFor(app: SuiteApp, ownerOrAdmin: boolean): LauncherLockReason | null {
  if (isHeldBack(app)) return 'beta';
  if (app.ownerOrAdminOnly && !ownerOrAdmin) return 'role';
  return null;
}
