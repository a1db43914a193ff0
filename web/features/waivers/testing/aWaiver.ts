import type { WaiverRecord } from '../model/WaiverRecord';

/** An unsigned English waiver linked to invoice inv-1; tests change what they look at. */
export function aWaiver(overrides: Partial<WaiverRecord> = {}): WaiverRecord {
  return {
    id: 'wvr-1',
    number: 'WVR-2026-0001',
    templateId: 'equipment-rental',
    language: 'en',
    status: 'Pending signature',
    invoiceId: 'inv-1',
    invoiceNumber: 'INV-2026-0001',
    customerName: 'Cibao Builders Group',
    customerEmail: '',
    customerPhone: '',
    address: '',
    details: {},
    signerName: null,
    signedAt: null,
    signatureMethod: null,
    signatureImage: null,
    voidReason: null,
    createdBy: '',
    rowVersion: 1,
    createdAt: '2026-03-05T10:00:00.000Z',
    updatedAt: '2026-03-05T10:00:00.000Z',
    ...overrides,
  };
}
