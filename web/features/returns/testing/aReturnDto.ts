import type { ReturnDto } from '../model/ReturnDto';

/** A received return as the service answers it; tests change what they look at. */
export function aReturnDto(overrides: Partial<ReturnDto> = {}): ReturnDto {
  return {
    id: 'r-1',
    return_number: 'RMA-2026-0009',
    status: 'received',
    action_type: 'return',
    notes: 'Reason: Defective\nResolution: Store credit',
    invoice_id: 'inv-1',
    snapshot_invoice_number: 'INV-2026-0001',
    snapshot_invoice_date: '2026-03-01',
    snapshot_customer_name: 'Harbor Cafe',
    snapshot_customer_email: 'ops@harbor.test',
    snapshot_customer_phone: null,
    tenant_inventory_id: 'prod-1',
    snapshot_product_name: 'Cordless drill',
    snapshot_unit_price: '49.50',
    purchased_quantity: 2,
    returned_quantity: 1,
    replacement_product_id: null,
    replacement_quantity: null,
    replacement_unit_price: null,
    created_by_name: 'Mara Velden',
    updated_by_name: null,
    row_version: 1,
    created_at: '2026-03-05 10:00:00',
    updated_at: '2026-03-06 11:30:00',
    ...overrides,
  };
}
