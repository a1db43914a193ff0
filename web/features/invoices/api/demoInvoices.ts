import { localDateIso } from '../../../core/dates/localDateIso';
import { SAMPLE_INVOICE_CUSTOMERS, type SampleInvoiceStore } from '../../../core/demo/sampleInvoiceCustomers';
import { SAMPLE_INVOICES, type SampleInvoice } from '../../../core/demo/sampleInvoices';
import { SAMPLE_PRODUCTS } from '../../../core/demo/sampleProducts';
import { roundCents } from '../../../core/money/roundCents';
import { DEMO_USER } from '../../../core/session/demoUser';
import type { Invoice, InvoiceLine, InvoicePayment } from '../model/Invoice';
import type { PaymentMethod } from '../model/paymentMethods';

const NUMBER_BASE: Readonly<Record<string, number>> = { main: 20, north: 120, express: 220 };
const DEMO_TAX_RATE = 0.18;
const METHODS_BY_NUMBER: readonly PaymentMethod[] = ['Bank transfer', 'Card', 'Cash', 'Check'];

const pad4 = (n: number) => String(n).padStart(4, '0');

function daysBefore(now: Date, days: number): string {
  return localDateIso(new Date(now.getFullYear(), now.getMonth(), now.getDate() - days));
}

function demoLines(row: SampleInvoice, position: number): InvoiceLine[] {
  return row.lines.map(({ sku, quantity }, index) => {
    const product = SAMPLE_PRODUCTS.find((candidate) => candidate.sku === sku);
    const unitPrice = product?.unitPrice ?? 50;
    const serialCount = Math.min(quantity, 2);
    return {
      id: `line-${index + 1}`,
      productId: sku,
      productName: product?.name ?? sku,
      quantity,
      unitPrice,
      subtotal: roundCents(unitPrice * quantity),
      serialUnits: Array.from({ length: serialCount }, (_, t) => `WQZ-${sku.replace(/^QMH-/, '')}-${pad4(100 + 3 * position + t)}`),
    };
  });
}

/** The generated sample invoices of a demo store, dated relative to today; unknown stores get main's. */
export function demoInvoices(storeId: string, now: Date = new Date()): Invoice[] {
  const known = storeId in SAMPLE_INVOICES ? (storeId as SampleInvoiceStore) : 'main';
  const customers = SAMPLE_INVOICE_CUSTOMERS[known];
  const base = NUMBER_BASE[storeId] ?? NUMBER_BASE.main;
  const rows = [...SAMPLE_INVOICES[known]].sort((a, b) => b.daysAgo - a.daysAgo);
  return rows.map((row, position) => {
    const x = base + position + 1;
    const lines = demoLines(row, position);
    const subtotal = roundCents(lines.reduce((sum, line) => sum + line.subtotal, 0));
    const tax = roundCents(subtotal * DEMO_TAX_RATE);
    const total = roundCents(subtotal + tax);
    const paid = roundCents(total * row.paidShare);
    const invoiceDate = daysBefore(now, row.daysAgo);
    const stamp = `${invoiceDate}T14:00:00.000Z`;
    const paidOn = daysBefore(now, Math.max(0, row.daysAgo - Math.max(1, Math.round(row.termDays / 2))));
    const customer = customers[row.customer];
    const payments: InvoicePayment[] =
      paid > 0
        ? [{ id: `pay-${storeId}-${x}`, amount: paid, paidAt: paidOn, method: METHODS_BY_NUMBER[x % 4], note: row.paidShare < 1 ? 'Deposit' : '', createdBy: DEMO_USER.name }]
        : [];
    return {
      id: `inv-${storeId}-${x}`,
      number: `INV-${invoiceDate.slice(0, 4)}-${pad4(x)}`,
      status: row.status,
      customerName: customer.name,
      customerEmail: customer.email,
      customerPhone: customer.phone,
      customerAddress: customer.address,
      representativeId: row.representative ? `rep-${storeId}-${row.representative}` : null,
      invoiceDate,
      dueDate: daysBefore(now, row.daysAgo - row.termDays),
      paymentTerms: row.termDays ? `Net ${row.termDays}` : 'Due on receipt',
      notes: '',
      subtotal,
      tax,
      total,
      warrantyYears: null,
      amountPaid: paid,
      balanceDue: row.status === 'Cancelled' ? 0 : roundCents(total - paid),
      sentAt: row.status === 'Draft' ? null : stamp,
      emailedAt: null,
      emailAttemptedAt: null,
      paidAt: row.status === 'Paid' ? paidOn : null,
      emailStatus: null,
      emailError: null,
      lines,
      payments,
      rowVersion: 1,
      createdAt: stamp,
      updatedAt: stamp,
    };
  });
}
