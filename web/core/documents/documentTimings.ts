/** A download's object URL outlives the click long enough for the browser to read it. */
export const DOWNLOAD_URL_LIFETIME_MS = 30_000;
/** The print frame and its URL stay while the print dialog may still read them. */
export const PRINT_FRAME_LIFETIME_MS = 60_000;
/** 8.5 inches at 96 CSS pixels per inch. */
export const PDF_PREVIEW_PAGE_WIDTH = 816;
