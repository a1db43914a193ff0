/** The failure's own message, or the page's fixed text when it carries none. */
export const messageOr = (failure: unknown, fallback: string) => (failure instanceof Error && failure.message ? failure.message : fallback);
