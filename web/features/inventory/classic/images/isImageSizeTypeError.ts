import { APIClientError } from '../../../../core/api/APIClientError';

/** A refusal of the picture itself (its size or type), as opposed to an upload that did not go through. */
export function isImageSizeTypeError(error: unknown): boolean {
  if (!(error instanceof APIClientError)) return false;
  const reason = (error.details as { reason?: unknown } | undefined)?.reason;
  return (
    error.errorCode === 'IMAGE_VALIDATION_ERROR' || reason === 'file_too_large' || reason === 'invalid_type' || error.statusCode === 400
  );
}
