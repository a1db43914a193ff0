import type { NewReturnInput } from '../model/NewReturnInput';

/** One unit of prod-1 back on inv-1 as store credit; tests change what they look at. */
export function aNewReturn(overrides: Partial<NewReturnInput> = {}): NewReturnInput {
  return {
    invoiceId: 'inv-1',
    invoiceNumber: 'INV-2026-0001',
    invoiceDate: '2026-03-01',
    customerName: 'Harbor Cafe',
    customerEmail: '',
    customerPhone: '',
    productId: 'prod-1',
    productName: 'Cordless drill',
    unitPrice: 50,
    purchasedQuantity: 3,
    returnedQuantity: 1,
    reason: 'Defective',
    resolution: 'Store credit',
    notes: '',
    ...overrides,
  };
}
