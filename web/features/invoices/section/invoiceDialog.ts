import type { Invoice } from '../model/Invoice';

/** The dialogs that can open over the invoice drawer and go back to it. */
export type InvoiceOverDrawerKind = 'issue' | 'payment' | 'pdf';

/** Which of the section's dialogs is open; `drawerId` is the drawer a dialog opened from it returns to. */
export type InvoiceDialog =
  | { kind: 'none' }
  | { kind: 'new'; customerId?: string }
  | { kind: 'draft'; id: string }
  | { kind: 'edit'; id: string }
  | { kind: 'drawer'; id: string }
  | { kind: InvoiceOverDrawerKind; id: string; drawerId: string | null };

const NONE: InvoiceDialog = { kind: 'none' };

function drawerIdOf(dialog: InvoiceDialog): string | null {
  if (dialog.kind === 'drawer') return dialog.id;
  return 'drawerId' in dialog ? dialog.drawerId : null;
}

/** The transitions of the section's one dialog state. */
export const invoiceDialog = {
  none: NONE,
  drawer: (id: string): InvoiceDialog => ({ kind: 'drawer', id }),
  /** A dialog kept over the drawer that was open. */
  over: (current: InvoiceDialog, kind: InvoiceOverDrawerKind, id: string): InvoiceDialog => ({ kind, id, drawerId: drawerIdOf(current) }),
  /** A draft opens in the form, anything else in the edit dialog; the drawer closes either way. */
  edit: (invoice: Invoice): InvoiceDialog => ({ kind: invoice.status === 'Draft' ? 'draft' : 'edit', id: invoice.id }),
  /** Closes the dialog when it is one of `kinds`, back to the drawer under it; anything else stays. */
  close: (current: InvoiceDialog, ...kinds: InvoiceDialog['kind'][]): InvoiceDialog => {
    if (!kinds.includes(current.kind)) return current;
    const drawerId = current.kind === 'drawer' ? null : drawerIdOf(current);
    return drawerId === null ? NONE : { kind: 'drawer', id: drawerId };
  },
  /** Closes the drawer, leaving a dialog opened from it. */
  closeDrawer: (current: InvoiceDialog): InvoiceDialog =>
    current.kind === 'drawer' ? NONE : 'drawerId' in current ? { ...current, drawerId: null } : current,
  drawerId: drawerIdOf,
  /** The invoice of the open dialog of `kind`, else null. */
  idOf: (current: InvoiceDialog, kind: Exclude<InvoiceDialog['kind'], 'none' | 'new'>): string | null =>
    current.kind === kind && 'id' in current ? current.id : null,
};
