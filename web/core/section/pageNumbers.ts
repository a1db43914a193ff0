export type PageItem = number | 'gap';

/**
 * First, last and the neighbours of the current page; a longer run left out is a gap, and so is a single missing
 * page unless `fillLoneGap` shows that page instead.
 */
export function pageNumbers(current: number, count: number, { fillLoneGap = true }: { fillLoneGap?: boolean } = {}): PageItem[] {
  const pages = [...new Set([1, count, current - 1, current, current + 1])].filter((page) => page >= 1 && page <= count).sort((a, b) => a - b);
  const items: PageItem[] = [];
  pages.forEach((page, i) => {
    const before = pages[i - 1];
    if (before !== undefined && page - before === 2 && fillLoneGap) items.push(page - 1);
    else if (before !== undefined && page - before >= 2) items.push('gap');
    items.push(page);
  });
  return items;
}
