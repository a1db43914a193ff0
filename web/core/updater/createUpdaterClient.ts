import type { UpdaterSnapshot } from './AppUpdateState';
import type { HostUpdate, HostUpdater } from './HostUpdate';
import { CHECK_INTERVAL_MS, FIRST_CHECK_DELAY_MS, TRANSIENT_STATUS_MS } from './updaterTimings';

export interface UpdaterDependencies {
  isDesktop: () => boolean;
  host: HostUpdater;
  /** Whether the update manifest marks the offered update as mandatory; never rejects. */
  readRequiredFlag: () => Promise<boolean>;
  logError: (label: string, failure: unknown) => void;
}

export interface UpdaterClient {
  getSnapshot: () => UpdaterSnapshot;
  subscribe: (listener: () => void) => () => void;
  /** Reads the version and schedules the checks; returns the stop that cancels every timer. */
  start: () => () => void;
  checkNow: () => Promise<void>;
  downloadAndApply: () => Promise<void>;
  relaunchApp: () => Promise<void>;
}

const messageOf = (failure: unknown) => (failure instanceof Error ? failure.message : String(failure));

/**
 * The updater's state machine. One busy flag keeps checks and installs from overlapping; outside the
 * desktop host every operation does nothing.
 */
export function createUpdaterClient({ isDesktop, host, readRequiredFlag, logError }: UpdaterDependencies): UpdaterClient {
  let snapshot: UpdaterSnapshot = { status: 'idle', currentVersion: '', required: false };
  const listeners = new Set<() => void>();
  let held: HostUpdate | null = null;
  let busy = false;
  let transientTimer: ReturnType<typeof setTimeout> | undefined;

  const set = (changes: Partial<UpdaterSnapshot>) => {
    snapshot = { ...snapshot, ...changes };
    for (const listener of [...listeners]) listener();
  };

  // A transient text or error that is still waiting to clear must not clear what a newer operation shows.
  const cancelTransient = () => {
    clearTimeout(transientTimer);
    transientTimer = undefined;
  };
  const later = (changes: Partial<UpdaterSnapshot>) => {
    cancelTransient();
    transientTimer = setTimeout(() => {
      transientTimer = undefined;
      set(changes);
    }, TRANSIENT_STATUS_MS);
  };
  const fail = (label: string, failure: unknown, progress: string) => {
    logError(label, failure);
    set({ status: 'error', error: messageOf(failure), progress });
    later({ status: 'idle', progress: undefined, error: undefined });
  };

  const install = async (update: HostUpdate) => {
    busy = true;
    cancelTransient();
    set({ status: 'downloading', error: undefined, progress: '0%' });
    let downloaded = 0;
    let total = 0;
    try {
      await update.downloadAndInstall((event) => {
        if (event.event === 'Started') total = event.data?.contentLength ?? 0;
        if (event.event === 'Progress') {
          downloaded += event.data?.chunkLength ?? 0;
          if (total > 0) set({ progress: `${Math.round((downloaded / total) * 100)}%` });
        }
      });
      set({ status: 'ready', progress: 'Restart to apply' });
    } catch (failure) {
      fail('Update download/install failed:', failure, 'Update failed');
    } finally {
      busy = false;
    }
  };

  const checkNow = async () => {
    if (!isDesktop() || busy) return;
    busy = true;
    cancelTransient();
    set({ status: 'checking', error: undefined });
    try {
      const update = await host.check();
      if (update) {
        held = update;
        const required = await readRequiredFlag();
        set({
          availableVersion: update.version,
          notes: update.body || undefined,
          required,
          status: 'available',
          progress: `v${update.version} available`,
        });
      } else {
        held = null;
        set({ availableVersion: undefined, notes: undefined, required: false, status: 'idle', progress: 'Up to date' });
        later({ progress: undefined });
      }
    } catch (failure) {
      fail('Update check failed:', failure, 'Check failed');
    } finally {
      busy = false;
    }
  };

  const downloadAndApply = async () => {
    if (!isDesktop() || busy) return;
    if (held) return install(held);
    busy = true;
    cancelTransient();
    let found: HostUpdate | null = null;
    try {
      found = await host.check();
      if (found) {
        held = found;
        set({ availableVersion: found.version, notes: found.body || undefined });
      }
    } catch (failure) {
      fail('Update check (pre-apply) failed:', failure, 'Update failed');
    } finally {
      busy = false;
    }
    if (found) await install(found);
  };

  const relaunchApp = async () => {
    if (isDesktop()) await host.restart();
  };

  const start = () => {
    if (!isDesktop()) return () => {};
    let stopped = false;
    host.appVersion().then(
      (version) => {
        if (!stopped) set({ currentVersion: version });
      },
      () => {},
    );
    const first = setTimeout(() => void checkNow(), FIRST_CHECK_DELAY_MS);
    const periodic = setInterval(() => void checkNow(), CHECK_INTERVAL_MS);
    return () => {
      stopped = true;
      clearTimeout(first);
      clearInterval(periodic);
      cancelTransient();
    };
  };

  return {
    getSnapshot: () => snapshot,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    start,
    checkNow,
    downloadAndApply,
    relaunchApp,
  };
}
