/** The server's own message, unless it says nothing a person can act on. */
export function userErrorMessage(failure: unknown, fallback: string): string {
  const message = failure instanceof Error ? failure.message.trim() : '';
  if (!message || message.toLowerCase() === 'timeout' || message.toLowerCase().startsWith('network error')) return fallback;
  return message;
}
