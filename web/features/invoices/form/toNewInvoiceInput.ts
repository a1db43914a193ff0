import type { Product } from '../../inventory/index';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import { invoiceFormTotals } from './invoiceFormTotals';
import { isFilledLine } from './InvoiceFormLine';
import type { InvoiceFormState } from './InvoiceFormState';

/** The values saved from the form: trimmed contact, filled rows only, the totals the summary shows. */
export function toNewInvoiceInput(state: InvoiceFormState, products: readonly Product[], representatives: readonly InvoiceRepresentative[]): NewInvoiceInput {
  const totals = invoiceFormTotals(state.lines, state.taxRate, state.extraCosts);
  const plan = state.paymentOption === 'Payment Plan';
  const representative = representatives.find((rep) => rep.id === state.representativeId);
  const notes = state.notes.trim();
  return {
    ...(state.customerId ? { customerId: state.customerId } : {}),
    customerName: state.customerName.trim(),
    customerEmail: state.customerEmail.trim(),
    customerAddress: state.customerAddress.trim(),
    customerPhone: state.customerPhone.trim(),
    issueDate: state.invoiceDate,
    dueDate: state.dueDate,
    paymentOption: state.paymentOption,
    ...(plan ? { installmentCount: state.installmentCount, installmentFrequency: state.installmentFrequency } : {}),
    salesRepresentative: representative?.name ?? '',
    ...(state.representativeId ? { representativeId: state.representativeId } : {}),
    ...(notes ? { notes } : {}),
    ...(state.taxZoneId ? { taxZone: state.taxZoneName } : {}),
    taxRate: state.taxRate,
    taxAmount: totals.tax,
    subtotal: totals.subtotal,
    total: totals.total,
    extraCosts: state.extraCosts,
    lines: state.lines.filter(isFilledLine).map((line) => ({
      productId: line.productId ?? products.find((product) => product.sku === line.sku)?.id,
      productSku: line.sku,
      productName: line.productName,
      serialNumber: line.serialNumber,
      custom: Boolean(line.custom),
      quantity: line.quantity,
      unitPrice: line.unitPrice,
      subtotal: line.quantity * line.unitPrice,
    })),
  };
}
