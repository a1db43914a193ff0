import type { WaiverWire } from '../model/WaiverWire';

/** A pending English waiver as the service writes it; tests change what they look at. */
export function aWaiverWire(overrides: Partial<WaiverWire> = {}): WaiverWire {
  return {
    id: 'w-1',
    waiver_number: 'WVR-2026-0001',
    template_id: 'delivery-damage',
    language: 'en',
    status: 'pending',
    invoice_id: null,
    snapshot_invoice_number: null,
    snapshot_customer_name: 'Ana Ruiz',
    snapshot_customer_email: null,
    snapshot_customer_phone: null,
    snapshot_address: null,
    details: { accessNotes: '' },
    signer_name: null,
    signed_at: null,
    signature_method: null,
    signature_image: null,
    void_reason: null,
    created_by_name: 'Sam Staff',
    row_version: 1,
    created_at: '2026-03-05 10:00:00',
    updated_at: '2026-03-05T10:00:00Z',
    ...overrides,
  };
}
