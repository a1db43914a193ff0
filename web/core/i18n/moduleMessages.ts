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

export type Dictionary = { [key: string]: string | string[] | Dictionary };

/** One line per namespace, with its texts in every language; adding a namespace is adding its line. */
const NAMESPACES = {
  common: { en: COMMON_EN, es: COMMON_ES },
  shell: { en: SHELL_EN, es: SHELL_ES },
  dashboard: { en: DASHBOARD_EN, es: DASHBOARD_ES },
  inventory: { en: INVENTORY_EN, es: INVENTORY_ES },
  invoices: { en: INVOICES_EN, es: INVOICES_ES },
  customers: { en: CUSTOMERS_EN, es: CUSTOMERS_ES },
  representatives: { en: REPRESENTATIVES_EN, es: REPRESENTATIVES_ES },
  transit: { en: TRANSIT_EN, es: TRANSIT_ES },
  returns: { en: RETURNS_EN, es: RETURNS_ES },
  waivers: { en: WAIVERS_EN, es: WAIVERS_ES },
  statistics: { en: STATISTICS_EN, es: STATISTICS_ES },
  accounting: { en: ACCOUNTING_EN, es: ACCOUNTING_ES },
  audit: { en: AUDIT_EN, es: AUDIT_ES },
} satisfies Record<string, Record<Language, Dictionary>>;

export type ModuleNamespace = keyof typeof NAMESPACES;

export const MODULE_NAMESPACES = Object.keys(NAMESPACES) as ModuleNamespace[];

function messagesIn(language: Language): Record<ModuleNamespace, Dictionary> {
  return Object.fromEntries(MODULE_NAMESPACES.map((namespace) => [namespace, NAMESPACES[namespace][language]])) as Record<ModuleNamespace, Dictionary>;
}

/** The suite's dictionaries: the same namespaces and keys in both languages. */
export const MODULE_MESSAGES: Record<Language, Record<ModuleNamespace, Dictionary>> = { en: messagesIn('en'), es: messagesIn('es') };
