export const FIRST_CHECK_DELAY_MS = 5_000;
/** Counted from the start, not from the previous check. */
export const CHECK_INTERVAL_MS = 360 * 60 * 1_000;
/** How long "Up to date" and the error state stay before the updater returns to idle. */
export const TRANSIENT_STATUS_MS = 3_000;
