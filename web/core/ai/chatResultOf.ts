import type { ChatResult } from '../session/AiClient';

/** An answer, else a question back, else the object the service read out. */
export function chatResultOf(body: unknown): ChatResult {
  const fields = body !== null && typeof body === 'object' && !Array.isArray(body) ? (body as Record<string, unknown>) : {};
  if (typeof fields.answer === 'string') return { kind: 'answer', answer: fields.answer };
  if (typeof fields.clarification === 'string') return { kind: 'clarification', clarification: fields.clarification };
  return { kind: 'read', read: fields };
}
