/**
 * Fills {{reason}} of the failure toasts, which go straight on with the next sentence: ": " and the
 * failure's message, given a full stop when it has none, else just ".".
 */
export function reasonSuffix(failure: unknown): string {
  const message = failure instanceof Error ? failure.message.trim() : '';
  if (!message) return '.';
  return `: ${message}${/[.!?…]$/.test(message) ? '' : '.'}`;
}
