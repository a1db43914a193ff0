/** A failure a dialog or drawer reports where it happened; nothing while there is none. */
export function AccountingErrorText({ error }: { error: string | null }) {
  if (!error) return null;
  return (
    <p className="acc-error" role="alert">
      {error}
    </p>
  );
}
