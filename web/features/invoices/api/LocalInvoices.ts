import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { roundCents } from '../../../core/money/roundCents';
import { keySlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { StockLedger, StockRefusal } from '../../../core/service/StockLedger';
import type { Invoice, InvoiceLine } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { NewInvoiceInput } from '../model/NewInvoiceInput';
import type { PaymentInput } from '../model/PaymentInput';
import { paymentTermsText } from '../model/paymentTermsText';
import { invoiceActions } from '../rules/invoiceActions';
import { invoiceDisplayStatus } from '../rules/invoiceDisplayStatus';
import { invoiceLineAmounts } from '../rules/invoiceLineAmounts';
import { invoiceStatusLabel } from '../rules/invoiceLabels';
import { paymentAmountProblem } from '../rules/paymentAmountProblem';
import { InvoiceError, type InvoiceErrorCode } from './InvoiceError';
import { invoiceStockChanges } from './invoiceStockChanges';
import type { CreateMode, InvoicesService } from './InvoicesService';
import { localInvoicesKey } from './localInvoicesKey';

type Refusal =
  | 'notFound'
  | 'cannotMark'
  | 'cancelledFinal'
  | 'draftOnly'
  | 'noPayments'
  | 'noEmail'
  | 'emailBeforeCreate'
  | 'cancelledNotEmailed'
  | 'deleteDraftsOnly'
  | 'insufficientStock'
  | 'unknownProduct';

const refusal = (code: InvoiceErrorCode, key: Refusal, values?: Record<string, string | number>) =>
  new InvoiceError(code, { namespace: 'invoices', key: `serviceErrors.${key}`, values });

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
  return refusal('INVALID_TRANSITION', 'cannotMark', { status, target: invoiceStatusLabel(target).toLowerCase() });
}

function stockRefusal(refused: StockRefusal): InvoiceError {
  if (refused.reason === 'unknown-product') return refusal('VALIDATION', 'unknownProduct');
  return refusal('INVALID_TRANSITION', 'insufficientStock', { available: refused.level.quantity, requested: -refused.delta });
}

/** Each change saved moves the invoice one version on, as the service's every update does. */
const saved = (invoice: Invoice): Invoice => ({ ...invoice, rowVersion: invoice.rowVersion + 1, updatedAt: new Date().toISOString() });

/**
 * The demo invoices of one store in the web view's storage, under the same rules as the service: issuing
 * takes the lines' units through the store's stock ledger, cancelling an issued invoice puts them back.
 */
export class LocalInvoices implements InvoicesService {
  private readonly invoices: LocalCollection<Invoice>;

  constructor(
    readonly storeId: string,
    seed: (storeId: string) => Invoice[],
    private readonly actor: string,
    private readonly stock: StockLedger,
    latencyMs?: number,
  ) {
    this.invoices = new LocalCollection<Invoice>({
      slot: keySlot(new WorkspaceStore(storeId), localInvoicesKey(storeId)),
      latencyMs,
      seed: () => seed(storeId),
      idOf: (invoice) => invoice.id,
      notFound: () => refusal('NOT_FOUND', 'notFound'),
      stale: () => new InvoiceError('CONFLICT', { namespace: 'service', key: 'serviceErrors.changed' }),
    });
  }

  async list(): Promise<Invoice[]> {
    await this.invoices.settle();
    return this.invoices.all();
  }

  /**
   * Always a draft first, its amounts from its lines, as the service stores it; one that cannot be issued
   * stays and is named in the error.
   */
  async create(input: NewInvoiceInput, mode: CreateMode): Promise<Invoice> {
    await this.invoices.settle();
    const amounts = invoiceLineAmounts(input.lines, input.taxRate, input.extraCosts);
    const lines: InvoiceLine[] = input.lines.map((line, index) => ({
      id: `line-${index + 1}`,
      productId: line.custom ? '' : line.productSku,
      productName: line.productName,
      quantity: line.quantity,
      unitPrice: line.unitPrice,
      subtotal: amounts.lineSubtotals[index],
      serialUnits: line.serialNumber ? [line.serialNumber] : [],
    }));
    this.requireProducts(lines);
    const now = new Date();
    const stamp = now.toISOString();
    const draft: Invoice = {
      id: `inv-${crypto.randomUUID()}`,
      number: nextNumber(this.invoices.all(), now),
      status: 'Draft',
      customerName: input.customerName,
      customerEmail: input.customerEmail,
      customerPhone: input.customerPhone,
      customerAddress: input.customerAddress,
      representativeId: input.representativeId ?? null,
      invoiceDate: input.issueDate,
      dueDate: input.dueDate,
      paymentTerms: paymentTermsText(input.paymentOption, input.installmentCount, input.installmentFrequency),
      notes: input.notes ?? '',
      subtotal: amounts.subtotal,
      tax: amounts.tax,
      extraCosts: input.extraCosts,
      total: amounts.total,
      warrantyYears: null,
      amountPaid: 0,
      balanceDue: amounts.total,
      sentAt: null,
      emailedAt: null,
      emailAttemptedAt: null,
      paidAt: null,
      emailStatus: null,
      emailError: null,
      lines,
      payments: [],
      rowVersion: 1,
      createdAt: stamp,
      updatedAt: stamp,
    };
    if (input.customerId) draft.customerId = input.customerId;
    this.invoices.insert(draft);
    if (mode === 'draft') return draft;
    try {
      return this.issue(draft);
    } catch (failure) {
      throw failure instanceof InvoiceError ? failure.withDraft({ id: draft.id, number: draft.number, rowVersion: draft.rowVersion }) : failure;
    }
  }

  async transition(id: string, target: InvoiceStatus): Promise<Invoice> {
    await this.invoices.settle();
    const invoice = this.invoices.get(id);
    const actions = invoiceActions(invoice);
    if ((target === 'Sent' || target === 'Pending') && actions.send) return this.issue(invoice);
    if (target === 'Cancelled' && actions.cancel) {
      // Only an issued invoice took units; a draft has none to give back.
      if (invoice.status === 'Sent') this.stock.apply(invoiceStockChanges(invoice, this.stock, 1));
      return this.invoices.replace(id, (current) => saved({ ...current, status: 'Cancelled', balanceDue: 0 }));
    }
    throw cannotMark(invoice, target);
  }

  /** A stale row_version is refused before any rule, as the service checks it first. */
  async update(id: string, changes: InvoiceUpdate): Promise<Invoice> {
    await this.invoices.settle();
    return this.invoices.replace(id, (invoice) => saved(this.changed(invoice, changes)), changes.rowVersion);
  }

  /** No answer can be lost between this store and its caller, so the key has nothing to guard. */
  async recordPayment(id: string, payment: PaymentInput, _idempotencyKey: string): Promise<Invoice> {
    await this.invoices.settle();
    const invoice = this.invoices.get(id);
    if (!invoiceActions(invoice).recordPayment) throw refusal('INVALID_TRANSITION', 'noPayments');
    // The service takes a payment dated ahead; only the payment dialog refuses one.
    const problem = paymentAmountProblem(payment.amount, invoice) ?? (payment.paidAt ? null : { key: 'payment.errors.dateRequired' });
    if (problem) throw new InvoiceError('VALIDATION', { namespace: 'invoices', ...problem });
    // An amount within the tolerance above the balance pays the balance, never more.
    const amount = Math.min(roundCents(payment.amount), invoice.balanceDue);
    const amountPaid = roundCents(invoice.amountPaid + amount);
    const balanceDue = roundCents(invoice.total - amountPaid);
    const paid = balanceDue <= 0;
    return this.invoices.replace(id, (current) =>
      saved({
        ...current,
        amountPaid,
        balanceDue,
        status: paid ? 'Paid' : current.status,
        paidAt: paid ? payment.paidAt : current.paidAt,
        payments: [...current.payments, { id: `pay-${crypto.randomUUID()}`, amount, paidAt: payment.paidAt, method: payment.method, note: payment.note, createdBy: this.actor }],
      }),
    );
  }

  async generatePdf(id: string): Promise<string> {
    await this.invoices.settle();
    this.invoices.get(id);
    return 'local-preview';
  }

  async sendEmail(id: string): Promise<void> {
    await this.invoices.settle();
    const invoice = this.invoices.get(id);
    if (!invoice.customerEmail.trim()) throw refusal('VALIDATION', 'noEmail');
    if (invoice.status === 'Draft') throw refusal('INVALID_TRANSITION', 'emailBeforeCreate');
    if (invoice.status === 'Cancelled') throw refusal('INVALID_TRANSITION', 'cancelledNotEmailed');
    const stamp = new Date().toISOString();
    this.invoices.replace(id, (current) => saved({ ...current, emailedAt: stamp, emailAttemptedAt: stamp, emailStatus: 'sent', emailError: null }));
  }

  async remove(id: string): Promise<void> {
    await this.invoices.settle();
    if (!invoiceActions(this.invoices.get(id)).delete) throw refusal('INVALID_TRANSITION', 'deleteDraftsOnly');
    this.invoices.remove(id);
  }

  /** Takes the lines' units, every one or none, then marks the draft issued. */
  private issue(invoice: Invoice): Invoice {
    const refused = this.stock.apply(invoiceStockChanges(invoice, this.stock, -1));
    if (refused) throw stockRefusal(refused);
    return this.invoices.replace(invoice.id, (current) => saved({ ...current, status: 'Sent', sentAt: new Date().toISOString() }));
  }

  /** A line naming a product is refused unless the store holds that product, as the service refuses it. */
  private requireProducts(lines: readonly Pick<InvoiceLine, 'productId'>[]): void {
    const unknown = lines.find((line) => line.productId && !this.stock.levelOf(line.productId));
    if (unknown) throw stockRefusal({ reason: 'unknown-product', productKey: unknown.productId });
  }

  private changed(invoice: Invoice, changes: InvoiceUpdate): Invoice {
    if (invoice.status === 'Cancelled') throw refusal('INVALID_TRANSITION', 'cancelledFinal');
    const extraCostsOf = (of: Invoice) => of.extraCosts ?? Math.max(0, roundCents(of.total - of.subtotal - of.tax));
    // As the service, a date or extra costs sent unchanged are no change of amounts.
    const changesAmounts =
      changes.lines !== undefined ||
      (changes.invoiceDate !== undefined && changes.invoiceDate !== invoice.invoiceDate) ||
      (changes.extraCosts !== undefined && roundCents(changes.extraCosts) !== roundCents(extraCostsOf(invoice)));
    if (changesAmounts && invoice.status !== 'Draft') throw refusal('INVALID_TRANSITION', 'draftOnly');

    const extraCosts = changes.extraCosts ?? extraCostsOf(invoice);
    const amounts = changes.lines && invoiceLineAmounts(changes.lines, changes.taxRate ?? 0, extraCosts);
    const lines: InvoiceLine[] | undefined = amounts && changes.lines?.map((line, index) => ({
      id: `${invoice.id}-line-${index + 1}`,
      productId: line.productId ?? '',
      productName: line.productName,
      quantity: line.quantity,
      unitPrice: line.unitPrice,
      subtotal: amounts.lineSubtotals[index],
      serialUnits: line.serialNumber ? [line.serialNumber] : [],
    }));
    if (lines) this.requireProducts(lines);
    const subtotal = amounts?.subtotal ?? invoice.subtotal;
    const tax = amounts?.tax ?? invoice.tax;
    const total = amounts?.total ?? roundCents(subtotal + tax + extraCosts);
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
    return next;
  }
}
