export const ACCOUNTING_TABS = [
  { key: 'dashboard', label: 'Dashboard' },
  { key: 'transactions', label: 'Transactions' },
  { key: 'accounts', label: 'Accounts' },
  { key: 'categories', label: 'Categories' },
  { key: 'reports', label: 'Reports' },
] as const;

export type AccountingTabKey = (typeof ACCOUNTING_TABS)[number]['key'];
