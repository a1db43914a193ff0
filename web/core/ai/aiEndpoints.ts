export const AI_ENDPOINTS = Object.freeze({
  health: '/api/ai/health',
  chat: '/api/ai/chat',
  enhanceImage: '/api/ai/enhance-image',
  enhanceImageUploadUrl: '/api/ai/enhance-image/upload-url',
});

/** Per attempt. */
export const AI_TIMEOUT_MS = 30_000;
/** AI requests in flight at once, over the whole page. */
export const AI_MAX_CONCURRENCY = 4;
export const AI_RETRY = Object.freeze({ maxAttempts: 4, baseDelayMs: 300, maxDelayMs: 8_000 });
