export const authInputClass =
  'w-full rounded-lg border border-slate-300 bg-white py-2.5 pl-10 pr-3 text-sm text-workspace-navy shadow-sm ' +
  'placeholder:text-slate-400 focus:border-accent-teal focus:outline-none focus:ring-2 focus:ring-accent-teal/30 ' +
  'disabled:cursor-not-allowed disabled:opacity-60 dark:border-slate-600 dark:bg-workspace-navy-soft dark:text-slate-100 ' +
  'dark:placeholder:text-slate-500';
