import type { AiAvailability } from './AiAvailability';

export interface AiCallOptions {
  /** Sent as Idempotency-Key, which also lets a POST be repeated. */
  idempotencyKey?: string;
  signal?: AbortSignal;
}

/** Where the raw photo of an enhancement is sent with a plain PUT. */
export interface RawUpload {
  assetId: string;
  uploadUrl: string;
}

export interface EnhancedImage {
  enhancedUrl: string;
}

export interface ChatRequest {
  prompt: string;
  /** Set by the client itself: false for `chat`, true for `chatStream`. */
  stream?: boolean;
  /** One per conversation, chosen by the caller. */
  conversationId: string;
}

export type ChatResult =
  | { kind: 'answer'; answer: string }
  | { kind: 'clarification'; clarification: string }
  | { kind: 'read'; read: Record<string, unknown> };

/** One frame of a streamed answer. */
export type ChatFrame =
  | { type: 'token'; text: string }
  | { type: 'tool'; name: string; info?: string }
  | { type: 'confirm'; draft: string }
  | { type: 'done'; summary?: string }
  | { type: 'error'; code: string };

export interface ChatStreamHandlers {
  signal?: AbortSignal;
  onFrame: (frame: ChatFrame) => void;
}

/** The session's road to the AI service; present only in a build with an AI base URL. Failures are `APIClientError`s. */
export interface AiClient {
  availability: () => AiAvailability;
  chat: (request: ChatRequest, options?: AiCallOptions) => Promise<ChatResult>;
  /** True when the answer came by stream; false when streaming is not to be had here and `chat` should answer. */
  chatStream: (request: ChatRequest, handlers: ChatStreamHandlers) => Promise<boolean>;
  /** Never inside the desktop host. */
  canStream: () => boolean;
  presignRawUpload: (options?: AiCallOptions) => Promise<RawUpload>;
  enhanceImage: (body: { assetId: string }, options?: AiCallOptions) => Promise<EnhancedImage>;
}
