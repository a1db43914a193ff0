/** Which rows a page shows: the page that exists, and the 1-based range of rows on it (0–0 with none). */
export interface PageWindow {
  page: number;
  pageCount: number;
  /** Index of the page's first row. */
  start: number;
  from: number;
  to: number;
}

export function pageWindow(total: number, requested: number, size: number): PageWindow {
  const pageCount = Math.max(1, Math.ceil(total / size));
  const page = Math.min(Math.max(1, requested), pageCount);
  const start = (page - 1) * size;
  return { page, pageCount, start, from: total === 0 ? 0 : start + 1, to: Math.min(start + size, total) };
}
