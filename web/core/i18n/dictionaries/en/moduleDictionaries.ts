import type { Dictionary, ModuleNamespace } from '../../moduleNamespaces';
import { COMMON_EN } from './common';
import { SERVICE_EN } from './service';
import { SHELL_EN } from './shell';
import { DASHBOARD_EN } from './dashboard';
import { INVENTORY_EN } from './inventory';
import { INVOICES_EN } from './invoices';
import { CUSTOMERS_EN } from './customers';
import { REPRESENTATIVES_EN } from './representatives';
import { TRANSIT_EN } from './transit';
import { RETURNS_EN } from './returns';
import { WAIVERS_EN } from './waivers';
import { STATISTICS_EN } from './statistics';
import { ACCOUNTING_EN } from './accounting';
import { AUDIT_EN } from './audit';

/** The suite's dictionaries in English, loaded when the suite opens in that language. */
export const MODULE_DICTIONARIES_EN: Record<ModuleNamespace, Dictionary> = {
  common: COMMON_EN,
  service: SERVICE_EN,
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
};
