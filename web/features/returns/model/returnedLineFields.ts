import type { Invoice, InvoiceLine } from '../../invoices/index';

/** What a return copies from the invoice and the line it takes back. */
export function returnedLineFields(invoice: Invoice, line: InvoiceLine) {
  return {
    invoiceId: invoice.id,
    invoiceNumber: invoice.number,
    invoiceDate: invoice.invoiceDate,
    customerName: invoice.customerName,
    customerEmail: invoice.customerEmail,
    customerPhone: invoice.customerPhone,
    productId: line.productId,
    productName: line.productName,
    unitPrice: line.unitPrice,
    purchasedQuantity: line.quantity,
  };
}
