// The suite's sections as the main navigation names them and what shows each one's first rows, shared by the
// Chromium and the host benchmark of opening them, so both time the same thing.

export const SECTIONS = [
  { name: 'Dashboard', rows: '.metrics[aria-busy="false"] .metric-note' },
  { name: 'Invoices', rows: '.inv-table tbody tr' },
  { name: 'Customers', rows: '.cus-table tbody tr' },
  { name: 'Representatives', rows: '.rep-table tbody tr' },
  { name: 'Waivers', rows: '.wvr-table tbody tr' },
  { name: 'Returns', rows: '.ret-table tbody tr' },
  { name: 'Transit', rows: '.transit-table tbody tr' },
  { name: 'Audit', rows: '.audit-table tbody tr' },
  { name: 'Statistics', rows: '.stats-map-state' },
  { name: 'Accounting', rows: '.acc-recent li' },
  { name: 'Inventory', rows: '.inventory-table tbody tr' },
];

/**
 * What counts as the section shown: at the sample store a section may have no rows, and its empty state counts (a
 * loading state drawn as one makes that figure smaller, never larger).
 */
export const shownSelector = (section, orEmpty) => (orEmpty ? `${section.rows}, .page .empty-state` : section.rows);
