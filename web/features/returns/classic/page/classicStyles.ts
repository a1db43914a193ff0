/** The older returns page's shared looks. */
export const CARD = 'rounded-xl border border-slate-200 bg-white p-5 shadow-sm';
export const FIELD = 'w-full rounded-md border border-slate-300 px-3 py-2 text-sm';
export const LABEL = 'grid gap-1 text-sm font-medium text-slate-700';
