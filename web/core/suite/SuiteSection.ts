/** The suite's sections, in navigation order. */
export const SUITE_SECTIONS = [
  'dashboard',
  'inventory',
  'transit',
  'invoices',
  'customers',
  'representatives',
  'returns',
  'waivers',
  'statistics',
  'accounting',
  'audit',
] as const;

export type SuiteSection = (typeof SUITE_SECTIONS)[number];
