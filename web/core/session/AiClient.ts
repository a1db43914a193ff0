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

/** The session's road to the AI service; present only in a build with an AI base URL. Failures are `APIClientError`s. */
export interface AiClient {
  availability: () => AiAvailability;
  presignRawUpload: (options?: AiCallOptions) => Promise<RawUpload>;
  enhanceImage: (body: { assetId: string }, options?: AiCallOptions) => Promise<EnhancedImage>;
}
