import { roundCents } from '../../../core/money/roundCents';
import type { Invoice, InvoiceLine } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';
import { paymentTermsText } from '../model/paymentTermsText';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceStatusLabel } from '../rules/invoiceLabels';
import { PAYMENT_TOLERANCE, validatePayment } from '../rules/validatePayment';
import { InvoiceError } from './InvoiceError';
import { invoiceMessage } from './invoiceMessages';
import type { CreateMode, InvoicesService } from './InvoicesService';

export const LOCAL_INVOICE_DELAY_MS = 250;

export const localInvoicesKey = (storeId: string) => `qmh_invoices_v2_${storeId}`;

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The next number after the highest one stored, in any year. */
function nextNumber(invoices: readonly Invoice[], now: Date): string {
  const highest = invoices.reduce((max, invoice) => {
    const n = Number.parseInt(invoice.number.slice(invoice.number.lastIndexOf('-') + 1), 10);
    return Number.isFinite(n) && n > max ? n : max;
  }, 0);
  return `INV-${now.getFullYear()}-${String(highest + 1).padStart(4, '0')}`;
}

function cannotMark(invoice: Invoice, target: InvoiceStatus): InvoiceError {
  const status = invoiceStatusLabel(invoiceDisplayStatus(invoice)).toLowerCase();
  return new InvoiceError('INVALID_TRANSITION', invoiceMessage('cannotMark', { status, target: invoiceStatusLabel(target).toLowerCase() }));
}

/** The demo invoices of one store in the web view's storage, under the same rules as the service. */
export class LocalInvoices implements InvoicesService {
  constructor(
    readonly storeId: string,
    private readonly seed: (storeId: string) => Invoice[],
    private readonly actor: string,
    private readonly storage: Storage = localStorage,
  ) {}

  async list(): Promise<Invoice[]> {
    return this.begin();
  }

  async create(input: NewInvoiceInput, mode: CreateMode): Promise<Invoice> {
    const invoices = await this.begin();
    const now = new Date();
    const stamp = now.toISOString();
    const invoice: Invoice = {
      id: `inv-${crypto.randomUUID()}`,
      number: nextNumber(invoices, now),
      status: mode === 'create' ? 'Sent' : 'Draft',
      customerName: input.customerName,
      customerEmail: input.customerEmail,
      customerPhone: input.customerPhone,
      customerAddress: input.customerAddress,
      representativeId: input.representativeId ?? null,
      invoiceDate: input.issueDate,
      dueDate: input.dueDate,
      paymentTerms: paymentTermsText(input.paymentOption, input.installmentCount, input.installmentFrequency),
      notes: input.notes ?? '',
      subtotal: input.subtotal,
      tax: input.taxAmount,
      extraCosts: input.extraCosts,
      total: input.total,
      warrantyYears: null,
      amountPaid: 0,
      balanceDue: input.total,
      sentAt: mode === 'create' ? stamp : null,
      emailedAt: null,
      emailAttemptedAt: null,
      paidAt: null,
      emailStatus: null,
      emailError: null,
      lines: input.lines.map((line, index) => ({
        id: `line-${index + 1}`,
        productId: line.productSku,
        productName: line.productName,
        quantity: line.quantity,
        unitPrice: line.unitPrice,
        subtotal: line.subtotal,
        serialUnits: line.serialNumber ? [line.serialNumber] : [],
      })),
      payments: [],
      rowVersion: 1,
      createdAt: stamp,
      updatedAt: stamp,
    };
    if (input.customerId) invoice.customerId = input.customerId;
    this.write([invoice, ...invoices]);
    return invoice;
  }

  async transition(id: string, target: InvoiceStatus): Promise<Invoice> {
    const invoices = await this.begin();
    const invoice = this.find(invoices, id);
    const actions = invoiceActions(invoice);
    if ((target === 'Sent' || target === 'Pending') && actions.send) {
      return this.save(invoices, { ...invoice, status: 'Sent', sentAt: new Date().toISOString() });
    }
    if (target === 'Cancelled' && actions.cancel) return this.save(invoices, { ...invoice, status: 'Cancelled', balanceDue: 0 });
    throw cannotMark(invoice, target);
  }

  async update(id: string, changes: InvoiceUpdate): Promise<Invoice> {
    const invoices = await this.begin();
    const invoice = this.find(invoices, id);
    if (invoice.status === 'Cancelled') throw new InvoiceError('INVALID_TRANSITION', invoiceMessage('cancelledFinal'));
    const changesAmounts = changes.lines !== undefined || changes.invoiceDate !== undefined || changes.extraCosts !== undefined;
    if (changesAmounts && invoice.status !== 'Draft') throw new InvoiceError('INVALID_TRANSITION', invoiceMessage('draftOnly'));

    const lines: InvoiceLine[] | undefined = changes.lines?.map((line, index) => ({
      id: `${invoice.id}-line-${index + 1}`,
      productId: line.productId ?? '',
      productName: line.productName,
      quantity: line.quantity,
      unitPrice: line.unitPrice,
      subtotal: roundCents(line.unitPrice * line.quantity),
      serialUnits: line.serialNumber ? [line.serialNumber] : [],
    }));
    const subtotal = lines ? roundCents(lines.reduce((sum, line) => sum + line.subtotal, 0)) : invoice.subtotal;
    const tax = lines ? roundCents((subtotal * (changes.taxRate ?? 0)) / 100) : invoice.tax;
    const extraCosts = changes.extraCosts ?? Math.max(0, roundCents(invoice.total - invoice.subtotal - invoice.tax));
    const total = roundCents(subtotal + tax + extraCosts);
    const next: Invoice = {
      ...invoice,
      customerName: changes.customerName ?? invoice.customerName,
      customerEmail: changes.customerEmail ?? invoice.customerEmail,
      customerPhone: changes.customerPhone ?? invoice.customerPhone,
      customerAddress: changes.customerAddress ?? invoice.customerAddress,
      dueDate: changes.dueDate ?? invoice.dueDate,
      paymentTerms: changes.paymentTerms ?? invoice.paymentTerms,
      notes: changes.notes ?? invoice.notes,
      representativeId: changes.representativeId === undefined ? invoice.representativeId : changes.representativeId,
      invoiceDate: changes.invoiceDate || invoice.invoiceDate,
      lines: lines ?? invoice.lines,
      subtotal,
      tax,
      extraCosts,
      total,
      balanceDue: roundCents(total - invoice.amountPaid),
    };
    if ('customerId' in changes) {
      if (changes.customerId) next.customerId = changes.customerId;
      else delete next.customerId;
    }
    return this.save(invoices, next);
  }

  /** No answer can be lost between this store and its caller, so the key has nothing to guard. */
  async recordPayment(id: string, payment: PaymentInput, _idempotencyKey: string): Promise<Invoice> {
    const invoices = await this.begin();
    const invoice = this.find(invoices, id);
    if (!invoiceActions(invoice).recordPayment) throw new InvoiceError('INVALID_TRANSITION', invoiceMessage('noPayments'));
    const errors = validatePayment(payment, invoice);
    const first = errors.amount ?? errors.paidAt;
    if (first) {
      const over = payment.amount > invoice.balanceDue + PAYMENT_TOLERANCE;
      throw new InvoiceError(over ? 'OVERPAYMENT' : 'VALIDATION', first);
    }
    const amountPaid = roundCents(invoice.amountPaid + payment.amount);
    const balanceDue = roundCents(invoice.total - amountPaid);
    const paid = balanceDue <= 0;
    return this.save(invoices, {
      ...invoice,
      amountPaid,
      balanceDue,
      status: paid ? 'Paid' : invoice.status,
      paidAt: paid ? payment.paidAt : invoice.paidAt,
      payments: [
        ...invoice.payments,
        { id: `pay-${crypto.randomUUID()}`, amount: payment.amount, paidAt: payment.paidAt, method: payment.method, note: payment.note, createdBy: this.actor },
      ],
    });
  }

  async generatePdf(id: string): Promise<string> {
    this.find(await this.begin(), id);
    return 'local-preview';
  }

  async sendEmail(id: string): Promise<void> {
    const invoices = await this.begin();
    const invoice = this.find(invoices, id);
    if (!invoice.customerEmail.trim()) throw new InvoiceError('VALIDATION', invoiceMessage('noEmail'));
    if (!invoiceActions(invoice).email) throw new InvoiceError('INVALID_TRANSITION', invoiceMessage('emailBeforeCreate'));
    const stamp = new Date().toISOString();
    this.save(invoices, { ...invoice, emailedAt: stamp, emailAttemptedAt: stamp, emailStatus: 'sent', emailError: null });
  }

  async remove(id: string): Promise<void> {
    const invoices = await this.begin();
    const invoice = this.find(invoices, id);
    if (!invoiceActions(invoice).delete) throw new InvoiceError('INVALID_TRANSITION', invoiceMessage('deleteDraftsOnly'));
    this.write(invoices.filter((stored) => stored.id !== id));
  }

  /** Waits as a network would, then reads; nothing yields between this read and the write that follows. */
  private async begin(): Promise<Invoice[]> {
    await wait(LOCAL_INVOICE_DELAY_MS);
    return this.read();
  }

  private read(): Invoice[] {
    const text = this.storage.getItem(localInvoicesKey(this.storeId));
    if (text) {
      try {
        const stored: unknown = JSON.parse(text);
        if (Array.isArray(stored)) return stored as Invoice[];
      } catch {
        // Unreadable: start again from the seed.
      }
    }
    const seeded = this.seed(this.storeId);
    this.write(seeded);
    return seeded;
  }

  private write(invoices: readonly Invoice[]): void {
    this.storage.setItem(localInvoicesKey(this.storeId), JSON.stringify(invoices));
  }

  private find(invoices: readonly Invoice[], id: string): Invoice {
    const invoice = invoices.find((stored) => stored.id === id);
    if (!invoice) throw new InvoiceError('NOT_FOUND', invoiceMessage('notFound'));
    return invoice;
  }

  private save(invoices: readonly Invoice[], invoice: Invoice): Invoice {
    const saved = { ...invoice, rowVersion: invoice.rowVersion + 1, updatedAt: new Date().toISOString() };
    this.write(invoices.map((stored) => (stored.id === saved.id ? saved : stored)));
    return saved;
  }
}
