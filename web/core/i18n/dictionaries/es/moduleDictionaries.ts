import type { Dictionary, ModuleNamespace } from '../../moduleNamespaces';
import { COMMON_ES } from './common';
import { SERVICE_ES } from './service';
import { SHELL_ES } from './shell';
import { DASHBOARD_ES } from './dashboard';
import { INVENTORY_ES } from './inventory';
import { INVOICES_ES } from './invoices';
import { CUSTOMERS_ES } from './customers';
import { REPRESENTATIVES_ES } from './representatives';
import { TRANSIT_ES } from './transit';
import { RETURNS_ES } from './returns';
import { WAIVERS_ES } from './waivers';
import { STATISTICS_ES } from './statistics';
import { ACCOUNTING_ES } from './accounting';
import { AUDIT_ES } from './audit';

/** The suite's dictionaries in Spanish, loaded when the suite opens in that language. */
export const MODULE_DICTIONARIES_ES: Record<ModuleNamespace, Dictionary> = {
  common: COMMON_ES,
  service: SERVICE_ES,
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
};
