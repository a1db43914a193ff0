import { getPlatform } from '../auth/getPlatform';
import type { ChatFrame, ChatRequest, ChatStreamHandlers } from '../session/AiClient';
import { aiBaseUrl } from './aiBaseUrl';
import { AI_ENDPOINTS } from './aiEndpoints';
import { aiHeaders } from './aiRequest';
import { aiResponseError } from './aiResponseError';
import { parseSseFrame } from './parseSseFrame';

export const canStream = () => getPlatform() !== 'desktop';

async function errorBodyOf(response: Response): Promise<unknown> {
  try {
    return await response.json();
  } catch {
    return undefined;
  }
}

/**
 * The streamed chat, on its own request: outside the shared limit, without time-out, repeats or the 401
 * event. True once any frame came; false where there is no stream to be had (the caller asks `chat`); rejects
 * on an error status, or when the stream breaks after frames came.
 */
export async function chatStream(request: ChatRequest, { signal, onFrame }: ChatStreamHandlers): Promise<boolean> {
  const base = aiBaseUrl();
  if (!canStream() || !base) return false;
  const headers = await aiHeaders(true, { 'Content-Type': 'application/json', Accept: 'text/event-stream' });
  let response: Response;
  try {
    response = await fetch(base + AI_ENDPOINTS.chat, { method: 'POST', headers, body: JSON.stringify({ ...request, stream: true }), signal });
  } catch {
    return false;
  }
  if (response.status < 200 || response.status > 299) throw aiResponseError(response.status, response.headers, await errorBodyOf(response), response.statusText);
  if (!response.body) return false;

  const reader = response.body.getReader();
  const decoder = new TextDecoder();
  let buffer = '';
  let delivered = 0;
  const deliver = (text: string): ChatFrame | null => {
    const frame = parseSseFrame(text);
    if (frame) {
      delivered += 1;
      onFrame(frame);
    }
    return frame;
  };
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      buffer += decoder.decode(value, { stream: true });
      for (let end = buffer.indexOf('\n\n'); end >= 0; end = buffer.indexOf('\n\n')) {
        const frame = deliver(buffer.slice(0, end));
        buffer = buffer.slice(end + 2);
        if (frame?.type === 'done') return true;
      }
    }
    buffer += decoder.decode();
    if (buffer.trim()) deliver(buffer.trim());
  } catch (failure) {
    if (delivered === 0) return false;
    throw failure;
  } finally {
    reader.releaseLock();
  }
  return delivered > 0;
}
