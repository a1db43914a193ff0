// A bare CR splits a row for readers that end rows at CR LF, so it is quoted like a line feed.
const NEEDS_QUOTES = /[",\n\r]/;

/** One CSV field, in double quotes (its own doubled) only when it holds a quote, a comma or a line break. */
export const csvField = (value: string): string => (NEEDS_QUOTES.test(value) ? `"${value.replaceAll('"', '""')}"` : value);
