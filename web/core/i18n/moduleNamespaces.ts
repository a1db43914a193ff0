export const MODULE_NAMESPACES = [
  'common',
  'service',
  'shell',
  'dashboard',
  'inventory',
  'invoices',
  'customers',
  'representatives',
  'transit',
  'returns',
  'waivers',
  'statistics',
  'accounting',
  'audit',
] as const;

export type ModuleNamespace = (typeof MODULE_NAMESPACES)[number];

export type Dictionary = { [key: string]: string | string[] | Dictionary };
