import type { Customer } from '../../customers/index';
import type { Product } from '../../inventory/index';
import type { Invoice, InvoiceLine } from '../../invoices/index';
import { anInvoice } from '../../invoices/testing';

/** Records as the overview reads them; each case sets what it is about. */
export const aStatsProduct = (extra: Partial<Product> = {}): Product => ({
  id: 'p-1',
  sku: 'SKU-1',
  name: 'Drill',
  category: 'Tools',
  categoryId: 'cat-tools',
  quantity: 50,
  reorderPoint: 5,
  location: '',
  status: 'In stock',
  updatedAt: '2026-03-01',
  unitPrice: 20,
  cost: 10,
  taxable: true,
  ...extra,
});

export const aLine = (productId: string, quantity: number, subtotal: number): InvoiceLine => ({
  id: `line-${productId}-${quantity}-${subtotal}`,
  productId,
  productName: productId,
  quantity,
  unitPrice: subtotal / quantity,
  subtotal,
  serialUnits: [],
});

export const aSale = (extra: Partial<Invoice> = {}): Invoice => {
  const lines = extra.lines ?? [];
  const subtotal = lines.reduce((sum, line) => sum + line.subtotal, 0);
  return anInvoice({ subtotal, tax: 0, total: subtotal, customerId: undefined, customerName: 'Walk-in', ...extra });
};

export const aStatsCustomer = (extra: Partial<Customer> = {}): Customer => ({
  id: 'c-1',
  name: 'Ada Ruiz',
  company: '',
  email: '',
  phone: '',
  location: 'Philadelphia',
  address: '',
  state: 'PA',
  status: 'Active',
  totalInvoices: 0,
  ...extra,
});
