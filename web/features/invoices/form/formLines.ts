import type { Product } from '../../inventory/index';
import type { Invoice } from '../model/Invoice';
import { isFilledLine, type InvoiceFormLine } from './InvoiceFormLine';

export const newLineId = (): number => Date.now();

export function blankLine(custom = false): InvoiceFormLine {
  return { id: newLineId(), sku: '', productName: '', serialNumber: '', quantity: 1, unitPrice: 0, ...(custom ? { custom: true } : {}) };
}

export function lineFromProduct(product: Product, id: number): InvoiceFormLine {
  return {
    id,
    sku: product.sku,
    productName: product.name,
    serialNumber: product.serialNumber || product.serialNumbers?.[0] || '',
    quantity: 1,
    unitPrice: product.unitPrice ?? 0,
    available: product.quantity,
  };
}

// Local demo lines keep the SKU as their product id, and local products have no id.
const productOfLine = (products: readonly Product[], productId: string) =>
  products.find((product) => product.id === productId) ?? products.find((product) => !product.id && product.sku === productId);

export function linesFromDraft(draft: Invoice, products: readonly Product[]): InvoiceFormLine[] {
  return draft.lines.map((line, index) => {
    const product = line.productId ? productOfLine(products, line.productId) : undefined;
    const row: InvoiceFormLine = {
      id: index + 1,
      sku: product?.sku ?? '',
      productName: line.productName,
      serialNumber: line.serialUnits[0] ?? '',
      quantity: line.quantity,
      unitPrice: line.unitPrice,
    };
    if (!line.productId) return { ...row, custom: true };
    return { ...row, productId: line.productId, ...(product ? { available: product.quantity } : {}) };
  });
}

/** Draft rows whose products arrived after them take their SKU and stock; null when nothing changes. */
export function attachDraftSkus(lines: readonly InvoiceFormLine[], products: readonly Product[]): InvoiceFormLine[] | null {
  let changed = false;
  const next = lines.map((line) => {
    if (!line.productId || line.sku) return line;
    const product = productOfLine(products, line.productId);
    if (!product) return line;
    changed = true;
    return { ...line, sku: product.sku, available: product.quantity };
  });
  return changed ? next : null;
}

/** Raised to 1, lowered to a known stock above 0. */
export function clampQuantity(typed: number, available: number | undefined): number {
  const atLeastOne = Math.max(1, Number.isFinite(typed) ? Math.floor(typed) : 1);
  return available !== undefined && available > 0 ? Math.min(atLeastOne, available) : atLeastOne;
}

export const clampPrice = (typed: number): number => (Number.isFinite(typed) ? Math.max(0, typed) : 0);

export type ScanOutcome = { lines: InvoiceFormLine[] } | { message: { key: 'noMatch'; code: string } | { key: 'noneLeft'; product: string; available: number } };

/** A scanned code, compared exactly with the SKU or barcode: a new row, one more of a row, or why not. */
export function scanIntoLines(lines: readonly InvoiceFormLine[], products: readonly Product[], code: string): ScanOutcome {
  const product = products.find((candidate) => candidate.sku === code || candidate.barcode === code);
  if (!product) return { message: { key: 'noMatch', code } };
  const index = lines.findIndex((line) => line.sku === product.sku);
  if (index < 0) return { lines: [...lines.filter(isFilledLine), lineFromProduct(product, newLineId())] };
  const row = lines[index];
  const raised = product.quantity > 0 ? Math.min(row.quantity + 1, product.quantity) : row.quantity + 1;
  if (raised === row.quantity) return { message: { key: 'noneLeft', product: product.name, available: product.quantity } };
  const next = [...lines];
  next[index] = { ...row, quantity: raised, available: product.quantity };
  return { lines: next };
}

/** The SKU's known serials that no other row has taken. */
export function serialSuggestions(known: ReadonlyMap<string, readonly string[]>, lines: readonly InvoiceFormLine[], row: InvoiceFormLine): string[] {
  const taken = new Set(lines.filter((line) => line.id !== row.id && line.sku === row.sku).map((line) => line.serialNumber.trim()));
  return (known.get(row.sku) ?? []).filter((serial) => !taken.has(serial));
}
