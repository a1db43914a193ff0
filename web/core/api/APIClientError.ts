/** The one failure of the REST client: every rejection of `apiRequest` is one of these. */
export class APIClientError extends Error {
  constructor(
    message: string,
    public readonly statusCode?: number,
    public readonly errorCode?: string,
    public readonly details?: unknown,
    public readonly retryAfterMs?: number,
    public readonly requestId?: string,
  ) {
    super(message);
    this.name = 'APIClientError';
  }
}
