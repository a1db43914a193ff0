/** The pages a listing takes, at least one, also for a page size of 0. */
export const pageCount = (total: number, pageSize: number) => Math.max(1, Math.ceil(total / Math.max(1, pageSize)));
