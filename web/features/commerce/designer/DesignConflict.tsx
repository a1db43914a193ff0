import { CommerceAlert } from '../kit/CommerceAlert';

interface DesignConflictProps {
  busy: boolean;
  canReplace: boolean;
  onReload: () => void;
  onReplace: () => void;
}

/** A save refused because the site was saved elsewhere: the two ways out, each saying what it does. */
export function DesignConflict({ busy, canReplace, onReload, onReplace }: DesignConflictProps) {
  return (
    <CommerceAlert tone="danger">
      <span>
        This site’s design was saved elsewhere since you started editing. Reload the latest version (your unsaved edits are discarded), or
        replace it with yours.
      </span>
      <span className="dz-conflict-actions">
        <button type="button" className="commerce-button secondary" disabled={busy} onClick={onReload}>
          Reload the latest
        </button>
        <button type="button" className="commerce-button primary" disabled={busy || !canReplace} onClick={onReplace}>
          Replace it
        </button>
      </span>
    </CommerceAlert>
  );
}
