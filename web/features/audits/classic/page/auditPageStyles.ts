// Looks shared by the audit page's tables.
export const TABLE = 'w-full text-left text-sm';
export const TABLE_HEAD = 'bg-slate-50 text-xs uppercase text-slate-500';
export const CELL = 'px-2 py-2';
// Stamps, numbers and codes stay on one line; the table scrolls sideways instead.
export const FIXED_CELL = 'whitespace-nowrap px-2 py-2';
export const ROW = 'border-t border-slate-100';
export const MUTED_NOTE = 'text-sm text-slate-500';
