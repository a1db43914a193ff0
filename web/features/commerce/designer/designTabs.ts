import type { DesignIssue } from './model/editableDesign';

export const DESIGN_TAB_LABELS = { theme: 'Theme', brand: 'Brand', pages: 'Pages', navigation: 'Menus' } as const;
export type DesignTab = keyof typeof DESIGN_TAB_LABELS;

export const DESIGN_TABS = Object.keys(DESIGN_TAB_LABELS) as DesignTab[];

/** "One thing to fix before saving: …" or "3 things to fix before saving. First: …"; nothing without issues. */
export function issueWarning(issues: readonly DesignIssue[]): string | null {
  const first = issues[0];
  if (!first) return null;
  return issues.length === 1 ? `One thing to fix before saving: ${first.message}` : `${issues.length} things to fix before saving. First: ${first.message}`;
}
