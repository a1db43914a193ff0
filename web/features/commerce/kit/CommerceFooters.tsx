export function CommerceCloseFooter({ onClose }: { onClose: () => void }) {
  return (
    <footer className="modal-footer">
      <button type="button" className="commerce-button secondary" onClick={onClose}>
        Close
      </button>
    </footer>
  );
}

export function CommerceFormFooter({
  onClose,
  submitLabel,
  busy = false,
  disabled = false,
  cancelLabel = 'Cancel',
}: {
  onClose: () => void;
  submitLabel: string;
  busy?: boolean;
  disabled?: boolean;
  cancelLabel?: string;
}) {
  return (
    <footer className="modal-footer">
      <button type="button" className="commerce-button secondary" onClick={onClose}>
        {cancelLabel}
      </button>
      <button type="submit" className="commerce-button primary" disabled={busy || disabled}>
        {busy ? 'Saving…' : submitLabel}
      </button>
    </footer>
  );
}
