// The older pages as their sidebar names them, the heading each shows and what shows its first tab's first rows,
// shared by the Chromium and the host benchmark of opening them (the clock is sectionRows.mjs's). The older
// Waivers page prints blank waivers and reads no list, so it is where the benchmarks start.

export const OLDER_LINK = 'aside.classic-sidebar nav a';
export const OLDER_START = '/waivers';

// A table's row across every column is its loading or empty state, not a first row.
const TABLE_ROWS = '.classic-page table tbody tr:not(:has(> td[colspan]))';

export const OLDER_PAGES = [
  { name: 'Inventory', heading: 'Inventory Management', rows: '.classic-page article' },
  { name: 'Transit', heading: 'Transit', rows: '.classic-page article tbody tr' },
  { name: 'Invoices', heading: 'Invoice Management', rows: TABLE_ROWS },
  { name: 'Representatives', heading: 'Representatives', rows: TABLE_ROWS },
  { name: 'Customers', heading: 'Customers', rows: TABLE_ROWS },
  { name: 'Returns', heading: 'Returns', rows: 'section[aria-label="Recent Return Receipts"] li' },
  { name: 'Statistics', heading: 'Statistics & Analytics', rows: '.classic-page section[aria-label] li' },
  { name: 'Accounting', heading: 'Accounting', rows: 'section[aria-label="Recent Transactions"] li' },
  // The large store has no audit of its own yet: its history's note counts as its first rows.
  { name: 'Audit', heading: 'Inventory Audit', rows: '[aria-labelledby="audit-history-title"] :is(tbody tr, h2 + p)' },
];
