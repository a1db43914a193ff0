import { useMemo, useState } from 'react';
import { clearLauncherHistory } from './clearLauncherHistory';
import type { LauncherActivity } from './LauncherActivity';
import type { LauncherHistoryScope } from './launcherStorage';
import { readLastOpenedApp } from './readLastOpenedApp';
import { readRecentActivity } from './readRecentActivity';
import { recordAppOpened } from './recordAppOpened';
import type { SuiteApp, SuiteAppId } from './suiteApps';

interface LauncherHistory {
  activity: LauncherActivity[];
  lastOpenedId: SuiteAppId | null;
  record: (app: SuiteApp) => void;
  clear: () => void;
}

/** The history of this user in this workspace; without either there is none to show or keep. */
export function useLauncherHistory(userId: string | undefined, workspaceId: string | undefined): LauncherHistory {
  const scope = useMemo<LauncherHistoryScope | null>(() => (userId && workspaceId ? { userId, workspaceId } : null), [userId, workspaceId]);
  // Storage announces no writes of this page, so each write of the screen's own counts here.
  const [writes, setWrites] = useState(0);
  const stored = useMemo(
    () => (scope ? { activity: readRecentActivity(scope), lastOpenedId: readLastOpenedApp(scope)?.appId ?? null } : { activity: [], lastOpenedId: null }),
    [scope, writes],
  );
  const write = (change: (scope: LauncherHistoryScope) => void) => {
    if (scope) change(scope);
    setWrites((count) => count + 1);
  };
  return {
    ...stored,
    record: (app) => write((target) => recordAppOpened(app, target)),
    clear: () => write(clearLauncherHistory),
  };
}
