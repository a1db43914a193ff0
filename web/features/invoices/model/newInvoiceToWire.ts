import { centsText } from './centsText';
import { invoiceLineToWire, type InvoiceLineBody } from './invoiceLineToWire';
import type { NewInvoiceInput } from './NewInvoiceInput';
import { paymentTermsText } from './paymentTermsText';
import { taxRateFraction } from './taxRateFraction';

export interface InvoiceCreateBody {
  representative_id: string | null;
  invoice_date: string;
  due_date: string;
  discount_amount: string;
  delivery_fee: string;
  installation_fee: string;
  fallback_tax_rate: string;
  print_delivery_packet: boolean;
  show_msrp: boolean;
  payment_terms: string;
  notes: string | null;
  customer_id: string | null;
  snapshot_customer_name: string;
  snapshot_customer_email: string;
  snapshot_customer_address: string;
  snapshot_customer_phone: string;
  line_items: InvoiceLineBody[];
}

/** The POST body of a new invoice, every key present; the store's location is added by the service. */
export function newInvoiceToWire(input: NewInvoiceInput): InvoiceCreateBody {
  return {
    representative_id: input.representativeId || null,
    invoice_date: input.issueDate,
    due_date: input.dueDate,
    discount_amount: '0',
    delivery_fee: centsText(input.extraCosts),
    installation_fee: '0',
    fallback_tax_rate: taxRateFraction(input.taxRate),
    print_delivery_packet: false,
    show_msrp: false,
    payment_terms: paymentTermsText(input.paymentOption, input.installmentCount, input.installmentFrequency),
    notes: input.notes || null,
    customer_id: input.customerId || null,
    snapshot_customer_name: input.customerName,
    snapshot_customer_email: input.customerEmail,
    snapshot_customer_address: input.customerAddress,
    snapshot_customer_phone: input.customerPhone,
    line_items: input.lines.map((line) => invoiceLineToWire(line, line.subtotal, input.taxRate)),
  };
}
