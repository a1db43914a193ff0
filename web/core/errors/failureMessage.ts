/** The failure's own message, or empty when it brings none (the caller then shows its own text). */
export function failureMessage(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : '';
}
