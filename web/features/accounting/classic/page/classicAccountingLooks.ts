// Looks shared by the older accounting page's tabs.
export const CARD = 'rounded-xl border border-slate-200 bg-white p-5 shadow-sm';
export const CARD_TITLE = 'text-lg font-semibold text-primary-darkest';
export const INCOME_TEXT = 'text-emerald-600';
export const EXPENSE_TEXT = 'text-red-600';
export const SELECT = 'rounded-lg border border-slate-300 bg-white px-3 py-2 text-sm text-slate-800';
export const LINK_BUTTON = 'text-sm font-medium text-accent-teal hover:underline';

/** A field outlined in red while its check fails. */
export const fieldLook = (base: string, error?: string | null) => (error ? `${base} border-red-500 ring-1 ring-red-500` : base);
