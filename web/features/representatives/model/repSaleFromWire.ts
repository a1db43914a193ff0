import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InvoiceActivityRecord } from '../../invoices/index';
import type { RepSale, RepSaleStatus } from './RepActivity';

const STATUSES: Readonly<Record<string, RepSaleStatus>> = { draft: 'Draft', sent: 'Sent', paid: 'Paid', overdue: 'Overdue', cancelled: 'Cancelled' };

export function repSaleFromWire(record: InvoiceActivityRecord): RepSale {
  const total = numberOrZero(record.total);
  const hasSubtotal = 'subtotal' in record;
  const subtotal = hasSubtotal ? numberOrZero(record.subtotal) : total;
  return {
    id: record.id,
    invoiceNumber: record.invoice_number,
    representativeId: record.representative_id ?? '',
    customerName: record.snapshot_customer_name ?? 'Walk-in customer',
    invoiceDate: record.invoice_date,
    status: STATUSES[record.status],
    total,
    subtotal,
    netTotal: hasSubtotal ? Math.max(0, subtotal - numberOrZero(record.discount_amount)) : total,
    amountPaid: numberOrZero(record.amount_paid),
    balanceDue: numberOrZero(record.balance_due),
    payments: (record.payments ?? []).map((payment) => ({
      amount: numberOrZero(payment.amount),
      paidAt: String(normalizeUtcTimestamp(payment.paid_at ?? payment.created_at)),
    })),
  };
}
