import { FOCUS_RING } from './classicButtons';

// Looks shared by the transit page's panels.
export const PANEL = 'rounded-xl border border-slate-200 bg-white p-5 shadow-sm';
export const PANEL_TITLE = 'text-lg font-semibold text-primary-darkest';
export const PANEL_HINT = 'mt-1 text-sm text-slate-600';
export const FIELD = `w-full rounded-lg border border-slate-300 px-3 py-2 text-sm ${FOCUS_RING}`;
export const FIELD_LABEL = 'flex flex-col gap-1 text-sm font-medium text-slate-700';
