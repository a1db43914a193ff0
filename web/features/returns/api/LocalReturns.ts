import type { Store } from '../../../core/session/Store';
import { legacyStockStatus } from '../../inventory/api/legacyStockStatus';
import { readLocalProducts } from '../../inventory/api/readLocalProducts';
import { writeLocalProducts } from '../../inventory/api/writeLocalProducts';
import type { InvoicesService } from '../../invoices/api/InvoicesService';
import type { Invoice } from '../../invoices/model/Invoice';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnRecord, ReturnStatus } from '../model/ReturnRecord';
import { returnStatusLabel } from '../model/returnLabels';
import { canMoveReturn } from '../rules/returnTransitions';
import { eligibleReturnUnits } from '../rules/eligibleReturnUnits';
import { translate } from '../../../core/i18n/translate';
import { ReturnError } from './ReturnError';
import { returnMessage } from './returnMessage';
import type { ReturnsService, TransitionOptions } from './ReturnsService';

export const RETURNS_LATENCY_MS = 250;

export const localReturnsKey = (storeId: string) => `qmh_returns_v1_${storeId}`;

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The highest sequence of any year, plus one: numbering is not reset in January. */
function nextReturnNumber(returns: readonly ReturnRecord[], now: Date): string {
  const highest = returns.reduce((max, record) => {
    const sequence = Number(record.number.slice(record.number.lastIndexOf('-') + 1));
    return Number.isFinite(sequence) && sequence > max ? sequence : max;
  }, 0);
  return `RMA-${now.getFullYear()}-${String(highest + 1).padStart(4, '0')}`;
}

/** A stock change checked before anything is written, then applied by `commit`. */
interface StockChange {
  commit(): void;
}

/** The demo returns of one store in the web view's storage; every check comes before the first write. */
export class LocalReturns implements ReturnsService {
  constructor(
    private readonly store: Store,
    private readonly invoices: Pick<InvoicesService, 'list'>,
    private readonly seed: (invoices: readonly Invoice[]) => ReturnRecord[],
    private readonly actor: string,
    private readonly storage: Storage = localStorage,
  ) {}

  async list(): Promise<ReturnRecord[]> {
    await wait(RETURNS_LATENCY_MS);
    return this.read();
  }

  async create(input: NewReturnInput): Promise<ReturnRecord> {
    await wait(RETURNS_LATENCY_MS);
    const returns = await this.read();
    const invoice = (await this.invoices.list()).find((candidate) => candidate.id === input.invoiceId);
    const line = invoice?.lines.find((candidate) => candidate.productId === input.productId);
    if (!invoice || !line) throw new ReturnError('VALIDATION', returnMessage('linkedInvoice'));
    if (!Number.isInteger(input.returnedQuantity) || input.returnedQuantity < 1) throw new ReturnError('VALIDATION', returnMessage('atLeastOne'));
    const eligible = eligibleReturnUnits(invoice, line, returns);
    if (input.returnedQuantity > eligible) {
      throw new ReturnError('VALIDATION', returnMessage('eligible', { count: eligible, invoice: invoice.number }));
    }
    const exchange = input.resolution === 'Exchange';
    if (exchange && (!input.replacementProductId || !input.replacementQuantity)) throw new ReturnError('VALIDATION', returnMessage('chooseReplacement'));
    const handOut = exchange ? this.stockChange(input.replacementProductId!, -input.replacementQuantity!) : null;

    const now = new Date();
    const stamp = now.toISOString();
    const refund = input.resolution === 'Refund';
    const record: ReturnRecord = {
      id: `ret-${crypto.randomUUID()}`,
      number: nextReturnNumber(returns, now),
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
    handOut?.commit();
    this.write([record, ...returns]);
    return record;
  }

  async transition(id: string, target: ReturnStatus, options: TransitionOptions = {}): Promise<ReturnRecord> {
    await wait(RETURNS_LATENCY_MS);
    const returns = await this.read();
    const record = this.find(returns, id);
    if (!canMoveReturn(record, target)) {
      const status = returnStatusLabel(record.status).toLowerCase();
      throw new ReturnError('INVALID_TRANSITION', returnMessage('cannotMove', { status, target: returnStatusLabel(target).toLowerCase() }));
    }
    const completing = target === 'Complete';
    const backToStock = completing && (options.outcome === 'Restocked' || options.outcome === 'Sent to repair');
    const restock = backToStock ? this.stockChange(record.productId, record.returnedQuantity) : null;
    const stamp = new Date().toISOString();
    const moved: ReturnRecord = {
      ...record,
      status: target,
      outcome: completing ? (options.outcome ?? null) : record.outcome,
      history: [...record.history, { status: target, at: stamp, by: this.actor, note: options.note ?? '' }],
      rowVersion: record.rowVersion + 1,
      updatedAt: stamp,
    };
    restock?.commit();
    this.write(returns.map((stored) => (stored.id === id ? moved : stored)));
    return moved;
  }

  async remove(id: string): Promise<void> {
    await wait(RETURNS_LATENCY_MS);
    const returns = await this.read();
    const record = this.find(returns, id);
    if (record.status !== 'Received') throw new ReturnError('INVALID_TRANSITION', returnMessage('deleteReceivedOnly'));
    const giveBack =
      record.replacementProductId && record.replacementQuantity ? this.stockChange(record.replacementProductId, record.replacementQuantity) : null;
    giveBack?.commit();
    this.write(returns.filter((stored) => stored.id !== id));
  }

  /** Signed change of one product's units in the store's local list. */
  adjustStock(productKey: string, delta: number): void {
    this.stockChange(productKey, delta).commit();
  }

  async read(): Promise<ReturnRecord[]> {
    const text = this.storage.getItem(localReturnsKey(this.store.id));
    if (text) {
      try {
        const stored: unknown = JSON.parse(text);
        if (Array.isArray(stored)) return stored as ReturnRecord[];
      } catch {
        // Unreadable: start again from the seed.
      }
    }
    const seeded = this.seed(await this.invoices.list());
    this.write(seeded);
    return seeded;
  }

  write(returns: readonly ReturnRecord[]): void {
    this.storage.setItem(localReturnsKey(this.store.id), JSON.stringify(returns));
  }

  private find(returns: readonly ReturnRecord[], id: string): ReturnRecord {
    const record = returns.find((stored) => stored.id === id);
    if (!record) throw new ReturnError('NOT_FOUND', returnMessage('notFound'));
    return record;
  }

  private stockChange(productKey: string, delta: number): StockChange {
    const products = readLocalProducts(this.store, this.storage);
    const product = products.find((candidate) => candidate.sku === productKey);
    if (!product) throw new ReturnError('NOT_FOUND', returnMessage('notInInventory', { key: productKey }));
    const quantity = product.quantity + delta;
    if (quantity < 0) throw new ReturnError('INSUFFICIENT_STOCK', returnMessage('insufficientStock', { quantity: product.quantity, name: product.name }));
    const changed = { ...product, quantity, status: legacyStockStatus(quantity) };
    return { commit: () => writeLocalProducts(this.store, products.map((stored) => (stored === product ? changed : stored)), this.storage) };
  }
}
