/** The launcher's colours as class lists: it may run without the preferences, so it keeps its own dark flag. */
export interface LauncherPalette {
  page: string;
  header: string;
  surface: string;
  border: string;
  text: string;
  muted: string;
  subtle: string;
  input: string;
  hover: string;
  dashed: string;
}

const LIGHT: LauncherPalette = {
  page: 'bg-workspace-surface text-workspace-navy',
  header: 'border-slate-200 bg-white/90',
  surface: 'border-slate-200 bg-white',
  border: 'border-slate-200',
  text: 'text-workspace-navy',
  muted: 'text-slate-500',
  subtle: 'bg-slate-100 text-slate-600',
  input: 'border-slate-200 bg-slate-50 text-workspace-navy placeholder:text-slate-400 focus:border-accent-teal focus:bg-white',
  hover: 'hover:bg-slate-100',
  dashed: 'border-slate-300 bg-white/60',
};

const DARK: LauncherPalette = {
  page: 'bg-workspace-navy text-slate-100',
  header: 'border-[#263a4c] bg-workspace-navy/90',
  surface: 'border-[#263a4c] bg-workspace-navy-soft',
  border: 'border-[#263a4c]',
  text: 'text-slate-100',
  muted: 'text-slate-400',
  subtle: 'bg-[#172e43] text-slate-300',
  input: 'border-[#263a4c] bg-[#172e43] text-slate-100 placeholder:text-slate-500 focus:border-accent-teal',
  hover: 'hover:bg-white/10',
  dashed: 'border-[#33495d] bg-white/5',
};

export const launcherPalette = (dark: boolean): LauncherPalette => (dark ? DARK : LIGHT);
