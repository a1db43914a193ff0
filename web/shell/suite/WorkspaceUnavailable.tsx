/** What the suite's route shows while it has no workspace to work in: loading, or a failure with a way out. */
export function WorkspaceUnavailable({ error, onRetry, onExit }: { error: Error | null; onRetry: () => void; onExit: () => void }) {
  return (
    <div className="flex min-h-screen flex-col items-center justify-center gap-4 bg-workspace-surface px-6 text-center text-workspace-navy dark:bg-workspace-navy dark:text-slate-100">
      {error ? (
        <div role="alert" className="flex max-w-md flex-col items-center gap-3">
          <h1 className="text-xl font-semibold">Can't reach the Quillmarsh server</h1>
          <p className="text-sm text-slate-500 dark:text-slate-400">
            Your workspace couldn't be loaded, so there is nothing to show yet. Check your connection and try again.
          </p>
          <div className="mt-2 flex gap-3">
            <button type="button" className="rounded-md bg-accent-teal px-4 py-2 text-sm font-semibold text-white" onClick={onRetry}>
              Try again
            </button>
            <button
              type="button"
              className="rounded-md border border-slate-300 px-4 py-2 text-sm font-semibold dark:border-slate-600"
              onClick={onExit}
            >
              Back to Workspace
            </button>
          </div>
        </div>
      ) : (
        <div role="status" className="flex flex-col items-center gap-3">
          <span className="h-9 w-9 animate-spin rounded-full border-4 border-slate-200 border-t-accent-teal" aria-hidden="true" />
          <p className="text-sm text-slate-500 dark:text-slate-400">Loading your workspace…</p>
        </div>
      )}
    </div>
  );
}
