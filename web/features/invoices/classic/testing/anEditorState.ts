import type { EditorLine } from '../editor/EditorLine';
import type { EditorState } from '../editor/EditorState';

export const anEditorLine = (overrides: Partial<EditorLine> = {}): EditorLine => ({
  product_id: 'p-1',
  product_name: 'Range hood',
  serial_numbers: [],
  quantity: 3,
  unit_price: 19.99,
  msrp: '',
  subtotal: 0,
  ...overrides,
});

/** A valid create form of one line; tests override the fields they look at. */
export function anEditorState(overrides: Partial<EditorState> = {}): EditorState {
  return {
    customerName: 'Dana Reyes',
    customerEmail: 'dana@example.com',
    customerAddress: '',
    customerPhone: '',
    invoiceDate: '2024-03-01',
    dueDate: '2024-03-31',
    lineItems: [anEditorLine()],
    showMsrp: false,
    taxRate: 0.06,
    deliveryFee: '',
    installationFee: '',
    discountType: 'percentage',
    discountValue: '',
    printDeliveryPacket: false,
    warrantyOn: false,
    warrantyYears: '',
    notes: '',
    planOn: false,
    termMonths: 3,
    downPayment: '',
    repName: '',
    repEmail: '',
    repUsername: '',
    ...overrides,
  };
}
