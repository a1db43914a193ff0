import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import { paymentTermsText } from '../model/paymentTermsText';

/** The form's values as the change set of a stored draft. */
export function toInvoiceUpdate(values: NewInvoiceInput, rowVersion: number): InvoiceUpdate {
  return {
    customerId: values.customerId ?? null,
    customerName: values.customerName,
    customerEmail: values.customerEmail,
    customerPhone: values.customerPhone,
    customerAddress: values.customerAddress,
    invoiceDate: values.issueDate,
    dueDate: values.dueDate,
    paymentTerms: paymentTermsText(values.paymentOption, values.installmentCount, values.installmentFrequency),
    notes: values.notes ?? '',
    representativeId: values.representativeId ?? null,
    taxRate: values.taxRate,
    extraCosts: values.extraCosts,
    lines: values.lines.map((line) => ({
      productId: line.productId,
      productName: line.productName,
      serialNumber: line.serialNumber,
      quantity: line.quantity,
      unitPrice: line.unitPrice,
    })),
    rowVersion,
  };
}
