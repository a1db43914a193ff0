import { useAppUpdater } from './useAppUpdater';
import { indicatorText } from './updateTexts';

/** The round pill at the bottom-right corner while an update is on offer, downloading or ready. */
export function UpdateIndicator({ onActivate }: { onActivate: () => void }) {
  const state = useAppUpdater();
  const text = indicatorText(state);
  if (!text) return null;
  const downloading = state.status === 'downloading';
  return (
    <div aria-live="polite" className="fixed right-4 bottom-4 z-[300] print:hidden">
      <button
        type="button"
        onClick={onActivate}
        className="flex items-center gap-2 rounded-full bg-primary-darkest px-4 py-2 text-sm font-semibold text-white shadow-lg ring-1 ring-white/10 hover:bg-workspace-navy-soft focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent-teal"
      >
        <span className="relative flex size-2.5" aria-hidden="true">
          <span className={`absolute inline-flex size-full rounded-full bg-accent-cyan opacity-75 ${downloading ? 'animate-ping' : 'animate-pulse'}`} />
          <span className="relative inline-flex size-2.5 rounded-full bg-accent-cyan" />
        </span>
        {text}
      </button>
    </div>
  );
}
