import type { MovePreset } from '../move/MovePreset';

/** Which of the section's dialogs is open; a move started from a product's history returns to it. */
export type TransitDialog =
  | { kind: 'none' }
  | { kind: 'locations' }
  | { kind: 'history'; productId: string }
  | { kind: 'move'; preset: MovePreset; historyOf: string | null };

const NONE: TransitDialog = { kind: 'none' };

function historyOf(dialog: TransitDialog): string | null {
  if (dialog.kind === 'history') return dialog.productId;
  return dialog.kind === 'move' ? dialog.historyOf : null;
}

/** The transitions of the section's one dialog state. */
export const transitDialog = {
  none: NONE,
  history: (productId: string): TransitDialog => ({ kind: 'history', productId }),
  /** A move, kept over the product history that was open. */
  move: (current: TransitDialog, preset: MovePreset): TransitDialog => ({ kind: 'move', preset, historyOf: historyOf(current) }),
  /** Closes the move, back to the history under it. */
  closeMove: (current: TransitDialog): TransitDialog => {
    if (current.kind !== 'move') return current;
    return current.historyOf === null ? NONE : { kind: 'history', productId: current.historyOf };
  },
  /** Closes the product history, leaving a move started from it. */
  closeHistory: (current: TransitDialog): TransitDialog =>
    current.kind === 'history' ? NONE : current.kind === 'move' ? { ...current, historyOf: null } : current,
  closeLocations: (current: TransitDialog): TransitDialog => (current.kind === 'locations' ? NONE : current),
  historyOf,
};
