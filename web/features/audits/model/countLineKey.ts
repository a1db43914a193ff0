import type { CountLine } from './CountSession';

/** Names a line across versions of a count, and in the count and mark-missing operations. */
export function countLineKey(line: CountLine): string {
  return line.productId ?? line.sku;
}
