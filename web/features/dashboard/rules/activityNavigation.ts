import type { ActivityRow } from '../../../core/demo/ActivityRow';
import type { SectionIntent } from '../../../core/suite/SectionIntent';

/** Where an activity row leads: the section and what it should show there; null for a row that is no link. */
export function activityNavigation(row: ActivityRow): SectionIntent | null {
  const id = row.entityId ?? '';
  switch (row.entityType) {
    case 'Invoice':
      return { section: 'invoices', action: 'show-invoice', invoiceId: id };
    case 'Waiver':
      return { section: 'waivers', action: 'show-waiver', waiverId: id };
    case 'Return':
      return { section: 'returns', action: 'show-return', returnId: id };
    case 'Customer':
      return { section: 'customers', action: 'show-customer', customerId: id };
    case 'TenantInventory':
      return { section: 'inventory', action: 'show-product', sku: row.reference };
    case undefined:
      return referenceNavigation(row.reference);
    default:
      return null;
  }
}

/** A demo row names its record by reference alone; the demo invoices' ids are lower case ("inv-main-4101"). */
function referenceNavigation(reference: string): SectionIntent {
  const prefix = reference.toUpperCase();
  if (prefix.startsWith('INV-')) return { section: 'invoices', action: 'show-invoice', invoiceId: reference };
  if (prefix.startsWith('SHP-') || prefix.startsWith('TRN-')) return { section: 'transit', action: 'show-shipment', shipmentId: reference };
  if (prefix.startsWith('CUST-')) return { section: 'customers', action: 'show-customer', customerId: reference };
  return { section: 'inventory', action: 'show-product', sku: reference };
}
