/**
 * A GET made against an answer the reader already holds: the validator it sends, and what the answer said.
 * `sendOnce` fills in the answer's side; a 304 answers no body, the held one stands.
 */
export interface ConditionalGet {
  /** The ETag of the held answer, sent as `If-None-Match`; none sends a plain GET. */
  ifNoneMatch?: string;
  /** The answer was 304: the held answer is still current. */
  notModified?: boolean;
  /** The answer's own ETag, or null when it carries none (or CORS hides it). */
  etag?: string | null;
}
