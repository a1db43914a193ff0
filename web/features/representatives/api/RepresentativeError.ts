export type RepresentativeErrorCode = 'NOT_FOUND' | 'DUPLICATE_EMAIL' | 'VERSION_CONFLICT' | 'VALIDATION' | 'UNAVAILABLE';

export class RepresentativeError extends Error {
  override readonly name = 'RepresentativeError';

  constructor(
    readonly code: RepresentativeErrorCode,
    message: string,
  ) {
    super(message);
  }
}
