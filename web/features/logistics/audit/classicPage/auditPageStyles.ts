// Looks shared by the audit page's tables.
export const TABLE = 'w-full text-left text-sm';
export const TABLE_HEAD = 'bg-slate-50 text-xs uppercase text-slate-500';
export const CELL = 'px-3 py-2';
export const ROW = 'border-t border-slate-100';
export const MUTED_NOTE = 'text-sm text-slate-500';
