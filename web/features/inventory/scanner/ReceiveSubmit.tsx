/** The confirm button of a receive panel, with its spinner while the receipt runs. */
export function ReceiveSubmit({ running, label, runningLabel }: { running: boolean; label: string; runningLabel: string }) {
  return (
    <button type="submit" disabled={running}>
      {running && <span className="scan-spinner" aria-hidden="true" />}
      {running ? runningLabel : label}
    </button>
  );
}
