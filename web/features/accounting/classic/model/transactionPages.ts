export const TRANSACTIONS_PAGE_SIZE = 20;

export const pageCountOf = (rows: number): number => Math.max(1, Math.ceil(rows / TRANSACTIONS_PAGE_SIZE));

/** Page p (from 1) of the rows. */
export const pageOf = <T>(rows: readonly T[], page: number): T[] => rows.slice((page - 1) * TRANSACTIONS_PAGE_SIZE, page * TRANSACTIONS_PAGE_SIZE);

/** A page that a shorter list no longer reaches becomes its last page. */
export const keptPage = (page: number, rows: number): number => Math.min(page, pageCountOf(rows));
