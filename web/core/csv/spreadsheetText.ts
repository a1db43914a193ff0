// A spreadsheet runs a cell that starts like a formula; typed text must stay text.
const FORMULA_START = /^[=+\-@]/;

/** Typed text as a CSV cell a spreadsheet reads as text: an apostrophe before a formula's first sign. Never for amounts. */
export const spreadsheetText = (value: string): string => (FORMULA_START.test(value) ? `'${value}` : value);
