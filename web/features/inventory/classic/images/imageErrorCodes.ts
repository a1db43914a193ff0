import { OptimizeError } from './OptimizeError';
import { isImageSizeTypeError } from './isImageSizeTypeError';

export type ImageErrorCode = 'optimizeFailed' | 'sizeType' | 'uploadFailed' | 'removeFailed';

export const IMAGE_ERROR_KEYS: Record<ImageErrorCode, string> = {
  optimizeFailed: 'errors.image.optimize',
  sizeType: 'errors.image.sizeType',
  uploadFailed: 'errors.image.uploadFailed',
  removeFailed: 'errors.image.removeFailed',
};

/** The code an upload's failure shows as. */
export function uploadErrorCode(error: unknown): ImageErrorCode {
  if (error instanceof OptimizeError) return 'optimizeFailed';
  return isImageSizeTypeError(error) ? 'sizeType' : 'uploadFailed';
}
