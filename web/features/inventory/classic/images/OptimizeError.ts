/** A photo could not be prepared for upload; `cause` holds the platform's failure where there was one. */
export class OptimizeError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'OptimizeError';
  }
}
