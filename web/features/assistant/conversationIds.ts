let counter = 0;

/** Unique within the page: the time in milliseconds, and a counter for ids of the same millisecond. */
export function nextMessageId(): number {
  counter = (counter + 1) % 1000;
  return Date.now() * 1000 + counter;
}

export function newConversationId(): string {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  return `conv-${Date.now()}-${Math.random().toString(36).slice(2)}`;
}
