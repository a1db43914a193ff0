import { Loader2 } from 'lucide-react';

/** Stands in for a tab's whole body while it loads. */
export function TabSpinner({ label }: { label: string }) {
  return (
    <div className="flex min-h-[30vh] items-center justify-center" role="status" aria-label={label}>
      <Loader2 className="animate-spin text-slate-500" size={28} aria-hidden="true" />
    </div>
  );
}
