import type { AiAvailability } from '../session/AiAvailability';
import type { AiCallOptions, AiClient, EnhancedImage, RawUpload } from '../session/AiClient';
import { aiBaseUrl } from './aiBaseUrl';
import { AI_ENDPOINTS } from './aiEndpoints';
import { aiRequest } from './aiRequest';
import { chatResultOf } from './chatResultOf';
import { canStream, chatStream } from './chatStream';

/** An answer wrapped in `data` is read from inside it. */
function unwrapped(body: unknown): unknown {
  return body !== null && typeof body === 'object' && 'data' in body ? (body as { data: unknown }).data : body;
}

function post(path: string, body: unknown, options: AiCallOptions = {}): Promise<unknown> {
  const headers: Record<string, string> = options.idempotencyKey ? { 'Idempotency-Key': options.idempotencyKey } : {};
  return aiRequest(aiBaseUrl() + path, { method: 'POST', body, headers, signal: options.signal }).then(unwrapped);
}

/** The session's AI facade; it keeps no state, and reads the availability through the getter each time. */
export function createAiClient(getAvailability: () => AiAvailability): AiClient {
  return {
    availability: getAvailability,
    chat: (request, options) => post(AI_ENDPOINTS.chat, { ...request, stream: false }, options).then(chatResultOf),
    chatStream,
    canStream,
    presignRawUpload: (options) => post(AI_ENDPOINTS.enhanceImageUploadUrl, undefined, options) as Promise<RawUpload>,
    enhanceImage: (body, options) => post(AI_ENDPOINTS.enhanceImage, body, options) as Promise<EnhancedImage>,
  };
}
