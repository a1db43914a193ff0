/** Which of the section's dialogs is open: starting a count, the list of all counts, or one count. */
export type AuditDialog = { kind: 'none' } | { kind: 'start' } | { kind: 'all' } | { kind: 'count'; id: string };

const NONE: AuditDialog = { kind: 'none' };

/** The transitions of the section's one dialog state. */
export const auditDialog = {
  none: NONE,
  count: (id: string): AuditDialog => ({ kind: 'count', id }),
  /** Closes the dialog when it is of `kind`; anything else stays. */
  close: (current: AuditDialog, kind: AuditDialog['kind']): AuditDialog => (current.kind === kind ? NONE : current),
  countId: (current: AuditDialog): string | null => (current.kind === 'count' ? current.id : null),
};
