import type { Language } from './language';
import { COMMON_EN } from './dictionaries/en/common';
import { COMMON_ES } from './dictionaries/es/common';
import { SHELL_EN } from './dictionaries/en/shell';
import { SHELL_ES } from './dictionaries/es/shell';
import { DASHBOARD_EN } from './dictionaries/en/dashboard';
import { DASHBOARD_ES } from './dictionaries/es/dashboard';
import { INVENTORY_EN } from './dictionaries/en/inventory';
import { INVENTORY_ES } from './dictionaries/es/inventory';
import { INVOICES_EN } from './dictionaries/en/invoices';
import { INVOICES_ES } from './dictionaries/es/invoices';
import { CUSTOMERS_EN } from './dictionaries/en/customers';
import { CUSTOMERS_ES } from './dictionaries/es/customers';
import { REPRESENTATIVES_EN } from './dictionaries/en/representatives';
import { REPRESENTATIVES_ES } from './dictionaries/es/representatives';
import { TRANSIT_EN } from './dictionaries/en/transit';
import { TRANSIT_ES } from './dictionaries/es/transit';
import { RETURNS_EN } from './dictionaries/en/returns';
import { RETURNS_ES } from './dictionaries/es/returns';
import { WAIVERS_EN } from './dictionaries/en/waivers';
import { WAIVERS_ES } from './dictionaries/es/waivers';
import { STATISTICS_EN } from './dictionaries/en/statistics';
import { STATISTICS_ES } from './dictionaries/es/statistics';
import { ACCOUNTING_EN } from './dictionaries/en/accounting';
import { ACCOUNTING_ES } from './dictionaries/es/accounting';
import { AUDIT_EN } from './dictionaries/en/audit';
import { AUDIT_ES } from './dictionaries/es/audit';

export const MODULE_NAMESPACES = [
  'common',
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

/** The suite's dictionaries: the same namespaces and keys in both languages. */
export const MODULE_MESSAGES: Record<Language, Record<ModuleNamespace, Dictionary>> = {
  en: {
    common: COMMON_EN,
    shell: SHELL_EN,
    dashboard: DASHBOARD_EN,
    inventory: INVENTORY_EN,
    invoices: INVOICES_EN,
    customers: CUSTOMERS_EN,
    representatives: REPRESENTATIVES_EN,
    transit: TRANSIT_EN,
    returns: RETURNS_EN,
    waivers: WAIVERS_EN,
    statistics: STATISTICS_EN,
    accounting: ACCOUNTING_EN,
    audit: AUDIT_EN,
  },
  es: {
    common: COMMON_ES,
    shell: SHELL_ES,
    dashboard: DASHBOARD_ES,
    inventory: INVENTORY_ES,
    invoices: INVOICES_ES,
    customers: CUSTOMERS_ES,
    representatives: REPRESENTATIVES_ES,
    transit: TRANSIT_ES,
    returns: RETURNS_ES,
    waivers: WAIVERS_ES,
    statistics: STATISTICS_ES,
    accounting: ACCOUNTING_ES,
    audit: AUDIT_ES,
  },
};
