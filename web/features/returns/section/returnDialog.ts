import type { ReturnRecord } from '../model/ReturnRecord';

/** Which of the section's dialogs is open; a receipt shown from the drawer returns to it. */
export type ReturnDialog =
  | { kind: 'none' }
  | { kind: 'wizard'; presetInvoiceId: string | null }
  | { kind: 'drawer'; id: string }
  | { kind: 'receipt'; record: ReturnRecord; drawerId: string | null };

const NONE: ReturnDialog = { kind: 'none' };

function drawerIdOf(dialog: ReturnDialog): string | null {
  if (dialog.kind === 'drawer') return dialog.id;
  return dialog.kind === 'receipt' ? dialog.drawerId : null;
}

/** The transitions of the section's one dialog state. */
export const returnDialog = {
  none: NONE,
  drawer: (id: string): ReturnDialog => ({ kind: 'drawer', id }),
  /** The receipt, kept over the drawer that was open. */
  receipt: (current: ReturnDialog, record: ReturnRecord): ReturnDialog => ({ kind: 'receipt', record, drawerId: drawerIdOf(current) }),
  /** Closes the receipt, back to the drawer under it. */
  closeReceipt: (current: ReturnDialog): ReturnDialog => {
    if (current.kind !== 'receipt') return current;
    return current.drawerId === null ? NONE : { kind: 'drawer', id: current.drawerId };
  },
  /** Closes the drawer, leaving a receipt opened from it. */
  closeDrawer: (current: ReturnDialog): ReturnDialog =>
    current.kind === 'drawer' ? NONE : current.kind === 'receipt' ? { ...current, drawerId: null } : current,
  closeWizard: (current: ReturnDialog): ReturnDialog => (current.kind === 'wizard' ? NONE : current),
  drawerId: drawerIdOf,
};
