export type PaginationItem = number | 'gap';

export const pageCount = (total: number, pageSize: number) => Math.max(1, Math.ceil(total / Math.max(1, pageSize)));

/** The first and last pages and those next to the current one, with a gap wherever numbers are skipped. */
export function paginationItems(page: number, pages: number): PaginationItem[] {
  const items: PaginationItem[] = [];
  let previous = 0;
  for (let n = 1; n <= pages; n += 1) {
    if (n !== 1 && n !== pages && Math.abs(n - page) > 1) continue;
    if (n !== previous + 1) items.push('gap');
    items.push(n);
    previous = n;
  }
  return items;
}
