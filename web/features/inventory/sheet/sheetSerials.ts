import type { ProductSheetInput } from './ProductSheetInput';

const SINGLE_LIST_MAX = 6;
const COLUMN_COUNT = 3;

/** The serials the sheet lists: trimmed, blanks dropped, order kept. */
export function sheetSerials(input: ProductSheetInput): string[] {
  const source = input.unitSerials ?? input.product.serialNumbers ?? [];
  return source.map((serial) => serial.trim()).filter((serial) => serial !== '');
}

/** One list up to six serials, else three columns filled in list order. */
export function serialColumns(serials: string[]): string[][] {
  if (serials.length <= SINGLE_LIST_MAX) return [serials];
  const perColumn = Math.ceil(serials.length / COLUMN_COUNT);
  return Array.from({ length: COLUMN_COUNT }, (_, column) => serials.slice(column * perColumn, (column + 1) * perColumn));
}
