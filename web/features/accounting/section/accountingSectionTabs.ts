export const ACCOUNTING_SECTION_TABS = ['overview', 'journal', 'accounts', 'reports', 'periods'] as const;
export type AccountingSectionTab = (typeof ACCOUNTING_SECTION_TABS)[number];
