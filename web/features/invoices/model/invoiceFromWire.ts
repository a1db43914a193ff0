import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import { isEmailFailureReason } from './emailFailureReasons';
import type { Invoice, InvoiceLine, InvoicePayment } from './Invoice';
import type { InvoiceLineRecord, InvoicePaymentRecord, InvoiceRecord } from './InvoiceRecord';
import type { StoredInvoiceStatus } from './InvoiceStatus';
import { WALK_IN_CUSTOMER } from './walkInCustomer';

const STATUS_OF_WIRE: Readonly<Record<string, StoredInvoiceStatus>> = {
  draft: 'Draft',
  sent: 'Sent',
  paid: 'Paid',
  overdue: 'Overdue',
  cancelled: 'Cancelled',
};

const timestamp = (value: string | null | undefined): string | null => (value ? String(normalizeUtcTimestamp(value)) : null);

function lineFromWire(line: InvoiceLineRecord): InvoiceLine {
  return {
    id: line.id,
    productId: line.tenant_inventory_id ?? '',
    productName: line.snapshot_product_name ?? '',
    quantity: line.quantity,
    unitPrice: numberOrZero(line.unit_price),
    subtotal: numberOrZero(line.subtotal),
    serialUnits: line.serial_units ?? [],
  };
}

function paymentFromWire(payment: InvoicePaymentRecord): InvoicePayment {
  return {
    id: payment.id,
    amount: numberOrZero(payment.amount),
    paidAt: timestamp(payment.paid_at) ?? timestamp(payment.created_at) ?? '',
    method: payment.method ?? '',
    note: payment.note ?? '',
    createdBy: payment.created_by ?? '',
  };
}

/** The service's invoice record as the suite's `Invoice`. */
export function invoiceFromWire(record: InvoiceRecord): Invoice {
  const invoice: Invoice = {
    id: record.id,
    number: record.invoice_number,
    status: STATUS_OF_WIRE[record.status] ?? 'Draft',
    customerName: record.snapshot_customer_name || WALK_IN_CUSTOMER,
    customerEmail: record.snapshot_customer_email ?? '',
    customerPhone: record.snapshot_customer_phone ?? '',
    customerAddress: record.snapshot_customer_address ?? '',
    representativeId: record.representative_id || null,
    invoiceDate: record.invoice_date,
    dueDate: record.due_date,
    paymentTerms: record.payment_terms ?? '',
    notes: record.notes ?? '',
    subtotal: numberOrZero(record.subtotal),
    tax: numberOrZero(record.tax),
    total: numberOrZero(record.total),
    extraCosts: numberOrZero(record.delivery_fee),
    warrantyYears: record.extended_warranty_years ?? null,
    amountPaid: numberOrZero(record.amount_paid),
    balanceDue: numberOrZero(record.balance_due),
    sentAt: timestamp(record.sent_at),
    emailedAt: timestamp(record.emailed_at),
    emailAttemptedAt: timestamp(record.email_attempted_at),
    paidAt: timestamp(record.paid_at),
    emailStatus: record.email_status === 'sent' || record.email_status === 'failed' ? record.email_status : null,
    emailError: isEmailFailureReason(record.email_error) ? record.email_error : record.email_error ? 'provider_error' : null,
    lines: (record.line_items ?? []).map(lineFromWire),
    payments: (record.payments ?? []).map(paymentFromWire),
    rowVersion: record.row_version,
    createdAt: timestamp(record.created_at) ?? '',
    updatedAt: timestamp(record.updated_at) ?? '',
  };
  if (record.customer_id) invoice.customerId = record.customer_id;
  return invoice;
}
