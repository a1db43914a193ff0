import { clampToAvailable } from './clampToAvailable';
import type { EditorLine } from './EditorLine';
import type { ProductSuggestion } from './ProductSuggestion';
import { parseTyped } from './parseTyped';

const same = (a: string | undefined, b: string) => (a ?? '').toLowerCase() === b.toLowerCase();

/** The first product whose serial, one of its store serials, or its SKU is the code, with the serial that matched. */
export function matchScannedCode(products: ProductSuggestion[], code: string) {
  for (const product of products) {
    if (same(product.serial_number, code)) return { product, serial: product.serial_number };
    const storeSerial = (product.store_serial_numbers ?? []).find((serial) => same(serial, code));
    if (storeSerial) return { product, serial: storeSerial };
    if (same(product.sku, code)) return { product, serial: undefined };
  }
  return null;
}

const isEmptyLine = (line: EditorLine) => !line.product_name && !line.product_id;

/** The lines after a scan of the product, and the message it shows. */
export function applyScannedProduct(lines: EditorLine[], product: ProductSuggestion, serial: string | undefined) {
  const stock = product.quantity;
  const index = lines.findIndex((line) => line.product_id && line.product_id === product.product_id);
  if (index >= 0) {
    const line = lines[index];
    const quantity = parseTyped(line.quantity);
    const raised = clampToAvailable(quantity + 1, stock);
    const serials = serial && !line.serial_numbers.includes(serial) ? [...line.serial_numbers, serial] : line.serial_numbers;
    const next = [...lines];
    next[index] = { ...line, serial_numbers: serials, quantity: raised, available: stock };
    const message =
      raised === quantity
        ? `${product.name} — only ${stock} available, quantity stays at ${quantity}`
        : `${product.name} — quantity increased to ${raised}`;
    return { lines: next, message };
  }
  const price = product.price ?? 0;
  const added: EditorLine = {
    product_id: product.product_id,
    product_name: product.name,
    serial_numbers: serial ? [serial] : [],
    quantity: 1,
    unit_price: price,
    msrp: '',
    subtotal: price,
    available: stock,
  };
  const replaceSingleEmpty = lines.length === 1 && isEmptyLine(lines[0]);
  return {
    lines: replaceSingleEmpty ? [added] : [...lines, added],
    message: `${product.name} — $${price.toFixed(2)}`,
  };
}
