import type { NewWaiverInput } from '../model/NewWaiverInput';

/** A delivery waiver for Ana without an invoice; tests change what they look at. */
export function aNewWaiverInput(overrides: Partial<NewWaiverInput> = {}): NewWaiverInput {
  return {
    templateId: 'delivery-damage',
    invoiceId: null,
    invoiceNumber: '',
    customerName: 'Ana',
    customerEmail: '',
    customerPhone: '',
    address: '',
    details: {},
    ...overrides,
  };
}
