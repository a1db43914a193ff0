import type { ReturnRecord } from '../model/ReturnRecord';

/** A received store-credit return of one unit on invoice inv-1; tests change what they look at. */
export function aReturn(overrides: Partial<ReturnRecord> = {}): ReturnRecord {
  return {
    id: 'ret-1',
    number: 'RMA-2026-0001',
    status: 'Received',
    resolution: 'Store credit',
    reason: 'Defective',
    invoiceId: 'inv-1',
    invoiceNumber: 'INV-2026-0001',
    invoiceDate: '2026-03-01',
    customerName: 'Cibao Builders Group',
    customerEmail: '',
    customerPhone: '',
    productId: 'prod-1',
    productName: 'Cordless drill',
    unitPrice: 50,
    purchasedQuantity: 3,
    returnedQuantity: 1,
    replacementProductId: null,
    replacementProductName: null,
    replacementQuantity: null,
    replacementUnitPrice: null,
    refundMethod: null,
    refundAmount: null,
    refundedAt: null,
    outcome: null,
    notes: '',
    history: [],
    createdBy: '',
    rowVersion: 1,
    createdAt: '2026-03-05T10:00:00.000Z',
    updatedAt: '2026-03-05T10:00:00.000Z',
    ...overrides,
  };
}
