// Sizes and waits of the older audit page.
export const AUDIT_HISTORY_PAGE_SIZE = 50;
export const AUDIT_UNITS_PAGE_SIZE = 50;
/** A scan answered later than this counts as failed, well before the REST client gives up. */
export const CLASSIC_SCAN_TIMEOUT_MS = 10_000;
export const SCAN_QUEUE_LIMIT = 20;
export const RECENT_SCANS_LIMIT = 20;
