/** Which of the section's dialogs is open; signing from the drawer returns to it. */
export type WaiverDialog =
  | { kind: 'none' }
  | { kind: 'wizard'; templateId?: string; invoiceId?: string }
  | { kind: 'preview'; templateId: string }
  | { kind: 'drawer'; id: string }
  | { kind: 'sign'; id: string; drawerId: string | null };

const NONE: WaiverDialog = { kind: 'none' };

function drawerIdOf(dialog: WaiverDialog): string | null {
  if (dialog.kind === 'drawer') return dialog.id;
  return dialog.kind === 'sign' ? dialog.drawerId : null;
}

/** The transitions of the section's one dialog state. */
export const waiverDialog = {
  none: NONE,
  drawer: (id: string): WaiverDialog => ({ kind: 'drawer', id }),
  /** Signing, kept over the drawer that was open. */
  sign: (current: WaiverDialog, id: string): WaiverDialog => ({ kind: 'sign', id, drawerId: drawerIdOf(current) }),
  /** A new waiver opens in the drawer, with its signing over it when it is collected now. */
  created: (id: string, collect: boolean): WaiverDialog => (collect ? { kind: 'sign', id, drawerId: id } : { kind: 'drawer', id }),
  /** Closes signing, back to the drawer under it. */
  closeSign: (current: WaiverDialog): WaiverDialog => {
    if (current.kind !== 'sign') return current;
    return current.drawerId === null ? NONE : { kind: 'drawer', id: current.drawerId };
  },
  /** Closes the drawer, leaving signing opened from it. */
  closeDrawer: (current: WaiverDialog): WaiverDialog =>
    current.kind === 'drawer' ? NONE : current.kind === 'sign' ? { ...current, drawerId: null } : current,
  drawerId: drawerIdOf,
};
