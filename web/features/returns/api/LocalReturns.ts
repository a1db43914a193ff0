import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { translate } from '../../../core/i18n/translate';
import { keySlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { StockChange, StockLedger, StockRefusal } from '../../../core/service/StockLedger';
import type { Store } from '../../../core/session/Store';
import type { InvoicesService, Invoice } from '../../invoices/index';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import { returnStatusLabel } from '../model/returnLabels';
import { completionRestocks } from '../rules/completionRestocks';
import { eligibleReturnUnits } from '../rules/eligibleReturnUnits';
import { isReturnableInvoice } from '../rules/isReturnableInvoice';
import { canMoveReturn } from '../rules/returnTransitions';
import type { ReturnError } from './ReturnError';
import { returnRefusal } from './returnRefusal';
import type { ReturnsService, TransitionOptions } from './ReturnsService';

export const localReturnsKey = (storeId: string) => `qmh_returns_v1_${storeId}`;

export interface LocalReturnsOptions {
  storage?: Storage;
  latencyMs?: number;
}

/** The highest sequence of any year, plus one: numbering is not reset in January. */
function nextReturnNumber(returns: readonly ReturnRecord[], now: Date): string {
  const highest = returns.reduce((max, record) => {
    const sequence = Number(record.number.slice(record.number.lastIndexOf('-') + 1));
    return Number.isFinite(sequence) && sequence > max ? sequence : max;
  }, 0);
  return `RMA-${now.getFullYear()}-${String(highest + 1).padStart(4, '0')}`;
}

const isWhole = (value: number | undefined, least: number) => value !== undefined && Number.isInteger(value) && value >= least;

function stockRefusalError(refusal: StockRefusal): ReturnError {
  return refusal.reason === 'unknown-product'
    ? returnRefusal('VALIDATION', 'notInInventory', { key: refusal.productKey })
    : returnRefusal('INSUFFICIENT_STOCK', 'insufficientStock', { quantity: refusal.level.quantity, name: refusal.level.name });
}

/**
 * The demo returns of one store in the web view's storage, under the service's rules: every check comes
 * before the first write, and stock moves only through the store's ledger.
 */
export class LocalReturns implements ReturnsService {
  private readonly slot: CollectionSlot;

  constructor(
    store: Store,
    private readonly invoices: Pick<InvoicesService, 'list'>,
    private readonly seed: (invoices: readonly Invoice[]) => ReturnRecord[],
    private readonly actor: string,
    private readonly stock: StockLedger,
    private readonly options: LocalReturnsOptions = {},
  ) {
    this.slot = keySlot(new WorkspaceStore(store.id, options.storage), localReturnsKey(store.id));
  }

  async list(): Promise<ReturnRecord[]> {
    return (await this.opened()).all();
  }

  async create(input: NewReturnInput): Promise<ReturnRecord> {
    const returns = await this.opened();
    const stored = returns.all();
    if (!isWhole(input.returnedQuantity, 1)) throw returnRefusal('VALIDATION', 'atLeastOne');
    const invoice = (await this.invoices.list()).find((candidate) => candidate.id === input.invoiceId);
    if (!invoice) throw returnRefusal('VALIDATION', 'linkedInvoice');
    if (!isReturnableInvoice(invoice)) throw returnRefusal('VALIDATION', 'notReturnable');
    const line = invoice.lines.find((candidate) => candidate.productId === input.productId);
    if (!line) throw returnRefusal('VALIDATION', 'linkedInvoice');
    const eligible = eligibleReturnUnits(invoice, line, stored);
    if (input.returnedQuantity > eligible) throw returnRefusal('VALIDATION', 'eligible', { count: eligible, invoice: invoice.number });
    const exchange = input.resolution === 'Exchange';
    if (exchange && (!input.replacementProductId || !isWhole(input.replacementQuantity, 1))) throw returnRefusal('VALIDATION', 'chooseReplacement');
    if (exchange && !this.stock.levelOf(input.replacementProductId!)) {
      throw returnRefusal('VALIDATION', 'notInInventory', { key: input.replacementProductId! });
    }

    const now = new Date();
    const stamp = now.toISOString();
    const refund = input.resolution === 'Refund';
    const record: ReturnRecord = {
      id: `ret-${crypto.randomUUID()}`,
      number: nextReturnNumber(stored, now),
      status: 'Received',
      resolution: input.resolution,
      reason: input.reason,
      invoiceId: input.invoiceId,
      invoiceNumber: input.invoiceNumber,
      invoiceDate: input.invoiceDate,
      customerName: input.customerName,
      customerEmail: input.customerEmail,
      customerPhone: input.customerPhone,
      productId: input.productId,
      productName: input.productName,
      unitPrice: input.unitPrice,
      purchasedQuantity: input.purchasedQuantity,
      returnedQuantity: input.returnedQuantity,
      replacementProductId: input.replacementProductId ?? null,
      replacementProductName: input.replacementProductName ?? null,
      replacementQuantity: input.replacementQuantity ?? null,
      replacementUnitPrice: input.replacementUnitPrice ?? null,
      refundMethod: refund ? (input.refundMethod ?? null) : null,
      refundAmount: refund ? (input.refundAmount ?? null) : null,
      refundedAt: refund ? stamp : null,
      outcome: null,
      notes: input.notes.trim(),
      history: [{ status: 'Received', at: stamp, by: this.actor, note: translate('returns', 'notes.received') }],
      createdBy: this.actor,
      rowVersion: 1,
      createdAt: stamp,
      updatedAt: stamp,
    };
    // The replacement leaves the shelf as the return is taken in.
    this.moveStock(exchange ? [{ productKey: input.replacementProductId!, delta: -input.replacementQuantity! }] : []);
    return returns.insert(record);
  }

  async transition(id: string, target: ReturnStatus, options: TransitionOptions = {}): Promise<ReturnRecord> {
    const returns = await this.opened();
    const record = returns.get(id);
    if (!canMoveReturn(record, target)) {
      const status = returnStatusLabel(record.status).toLowerCase();
      throw returnRefusal('INVALID_TRANSITION', 'cannotMove', { status, target: returnStatusLabel(target).toLowerCase() });
    }
    const completing = target === 'Complete';
    const restocks = completing && completionRestocks(record.status);
    this.moveStock(restocks ? this.inStore(record.productId, record.returnedQuantity) : []);
    const stamp = new Date().toISOString();
    return returns.replace(id, (current) => ({
      ...current,
      status: target,
      outcome: completing ? (options.outcome ?? null) : current.outcome,
      history: [...current.history, { status: target, at: stamp, by: this.actor, note: options.note ?? '' }],
      rowVersion: current.rowVersion + 1,
      updatedAt: stamp,
    }));
  }

  async remove(id: string): Promise<void> {
    const returns = await this.opened();
    const record = returns.get(id);
    if (record.status !== 'Received') throw returnRefusal('INVALID_TRANSITION', 'deleteReceivedOnly');
    // An exchange's replacement goes back on the shelf.
    this.moveStock(record.replacementProductId && record.replacementQuantity ? this.inStore(record.replacementProductId, record.replacementQuantity) : []);
    returns.remove(id);
  }

  /** The store's returns after the service's answer time, seeded from its invoices the first time. */
  private async opened(): Promise<LocalCollection<ReturnRecord>> {
    await this.collection([]).settle();
    return this.collection(Array.isArray(this.slot.read()) ? [] : await this.invoices.list());
  }

  private collection(invoices: readonly Invoice[]): LocalCollection<ReturnRecord> {
    return new LocalCollection<ReturnRecord>({
      slot: this.slot,
      seed: () => this.seed(invoices),
      idOf: (record) => record.id,
      notFound: () => returnRefusal('NOT_FOUND', 'notFound'),
      latencyMs: this.options.latencyMs,
    });
  }

  /** Units back to a product the store still stocks; one it no longer has is passed over, as the service does. */
  private inStore(productKey: string, delta: number): StockChange[] {
    return this.stock.levelOf(productKey) ? [{ productKey, delta }] : [];
  }

  private moveStock(changes: readonly StockChange[]): void {
    const refusal = this.stock.apply(changes);
    if (refusal) throw stockRefusalError(refusal);
  }
}
