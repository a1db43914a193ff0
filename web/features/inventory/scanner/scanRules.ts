/** A code that may be received as new stock: a UPC, EAN or GTIN. */
export const GTIN_PATTERN = /^\d{8,14}$/;

export const RECEIVE_NOTE_MAX = 500;
