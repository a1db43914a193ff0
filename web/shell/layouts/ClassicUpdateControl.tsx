import { Download, RefreshCw } from 'lucide-react';
import { useAppUpdater } from '../../core/updater/useAppUpdater';

const PENDING = ['available', 'downloading', 'ready'];

/** The sidebar's update button: one press checks and, when an update is found, installs it; then restarts. */
export function ClassicUpdateControl() {
  const { status, currentVersion, progress, checkNow, downloadAndApply, relaunchApp } = useAppUpdater();
  const pending = PENDING.includes(status);
  const working = status === 'checking' || status === 'downloading';

  const checkAndApply = async () => {
    await checkNow();
    await downloadAndApply();
  };

  return (
    <div className="px-3 pb-2">
      {status === 'ready' ? (
        <button
          type="button"
          onClick={() => void relaunchApp()}
          className="relative flex w-full items-center gap-3 rounded-lg bg-accent-teal px-3 py-2.5 text-sm font-semibold text-white shadow-lg ring-2 ring-accent-cyan/60"
        >
          <RefreshCw size={20} aria-hidden="true" />
          Update
          <span aria-hidden="true" className="absolute -top-1.5 -right-1.5 animate-pulse rounded-full bg-accent-cyan px-1.5 py-0.5 text-[10px] font-bold text-primary-darkest">New</span>
        </button>
      ) : (
        <button
          type="button"
          disabled={working}
          onClick={() => void checkAndApply()}
          className={`relative flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-left text-sm font-medium transition disabled:cursor-wait ${
            pending ? 'bg-white/10 text-white shadow-lg ring-2 ring-accent-teal' : 'text-white/70 hover:bg-white/10 hover:text-white'
          }`}
        >
          <Download size={20} aria-hidden="true" className={working ? 'animate-spin' : undefined} />
          <span className="flex flex-col">
            <span>{status === 'checking' ? 'Checking...' : status === 'downloading' ? 'Downloading...' : 'Check for Updates'}</span>
            {progress && <span className="text-xs text-white/60">{progress}</span>}
          </span>
          {pending && (
            <span aria-hidden="true" className="absolute -top-1.5 -right-1.5 animate-pulse rounded-full bg-accent-teal px-1.5 py-0.5 text-[10px] font-bold text-white">
              {status === 'downloading' ? 'Updating' : 'New'}
            </span>
          )}
        </button>
      )}
      {currentVersion && (
        <p className="mt-1.5 flex items-center gap-2 px-3 text-xs text-white/50">
          v{currentVersion}
          {pending && (
            <span className="flex items-center gap-1 text-accent-cyan">
              <span aria-hidden="true" className="size-1.5 animate-pulse rounded-full bg-accent-cyan" />
              Update ready
            </span>
          )}
        </p>
      )}
    </div>
  );
}
