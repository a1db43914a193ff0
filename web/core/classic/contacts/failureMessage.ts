/** The failure's own message, or the page's text for the action when it has none. */
export const failureMessage = (failure: unknown, fallback: string): string => (failure instanceof Error && failure.message ? failure.message : fallback);
