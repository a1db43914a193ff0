import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';

const AT = '2026-03-01T10:00:00.000Z';

export const aLocation = (id: string, name: string, isBuiltin = false): TransitLocation => ({
  id,
  tenant_id: 't',
  name,
  is_builtin: isBuiltin,
  created_at: AT,
  updated_at: AT,
});

export const aBalance = (productId: string, locationId: string, quantity: number, updatedAt = AT): TransitBalance => ({
  id: `bal-${productId}-${locationId}`,
  tenant_id: 't',
  tenant_inventory_id: productId,
  transit_location_id: locationId,
  in_transit_quantity: quantity,
  created_at: updatedAt,
  updated_at: updatedAt,
});

export const REPAIR = aLocation('loc-repair', 'Repair', true);
export const WARRANTY = aLocation('loc-warranty', 'Supplier warranty');
