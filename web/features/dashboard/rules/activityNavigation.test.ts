// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { activityNavigation } from './activityNavigation';

const row = (fields: Partial<ActivityRow>): ActivityRow => ({ time: '', activity: '', reference: 'REF', user: '', status: 'Completed', ...fields });

describe('activityNavigation', () => {
  it.each([
    ['an invoice', { entityType: 'Invoice', entityId: 'i-1' }, { section: 'invoices', action: 'show-invoice', invoiceId: 'i-1' }],
    ['an invoice without an id', { entityType: 'Invoice' }, { section: 'invoices', action: 'show-invoice', invoiceId: '' }],
    ['a waiver', { entityType: 'Waiver', entityId: 'w-1' }, { section: 'waivers', action: 'show-waiver', waiverId: 'w-1' }],
    ['a return', { entityType: 'Return', entityId: 'r-1' }, { section: 'returns', action: 'show-return', returnId: 'r-1' }],
    ['a customer', { entityType: 'Customer', entityId: 'c-1' }, { section: 'customers', action: 'show-customer', customerId: 'c-1' }],
    ['a product, by its SKU', { entityType: 'TenantInventory', entityId: 'p-1', reference: 'QMH-1042' }, { section: 'inventory', action: 'show-product', sku: 'QMH-1042' }],
    ['another type: no link', { entityType: 'ProductCategory', entityId: 'k-1' }, null],
    ['a demo invoice number', { reference: 'INV-2025-0418' }, { section: 'invoices', action: 'show-invoice', invoiceId: 'INV-2025-0418' }],
    ['a demo invoice id in lower case', { reference: 'inv-main-4101' }, { section: 'invoices', action: 'show-invoice', invoiceId: 'inv-main-4101' }],
    ['a shipment', { reference: 'SHP-2026-0048' }, { section: 'transit', action: 'show-shipment', shipmentId: 'SHP-2026-0048' }],
    ['a transfer', { reference: 'trn-7' }, { section: 'transit', action: 'show-shipment', shipmentId: 'trn-7' }],
    ['a demo customer', { reference: 'CUST-0198' }, { section: 'customers', action: 'show-customer', customerId: 'CUST-0198' }],
    ['anything else, as a SKU', { reference: 'QMH-2310' }, { section: 'inventory', action: 'show-product', sku: 'QMH-2310' }],
  ])('%s', (_name, fields, intent) => {
    expect(activityNavigation(row(fields))).toEqual(intent);
  });
});
