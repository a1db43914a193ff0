// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../../core/api/APIClientError';
import { uploadErrorCode } from './imageErrorCodes';
import { isImageSizeTypeError } from './isImageSizeTypeError';
import { OptimizeError } from './OptimizeError';

describe('which failures are the picture itself', () => {
  it.each([
    { title: 'the validation code', error: new APIClientError('x', 422, 'IMAGE_VALIDATION_ERROR'), sizeType: true, code: 'sizeType' },
    { title: 'too large', error: new APIClientError('x', 413, 'x', { reason: 'file_too_large' }), sizeType: true, code: 'sizeType' },
    { title: 'the type check', error: new APIClientError('x', undefined, 'invalid_type', { reason: 'invalid_type' }), sizeType: true, code: 'sizeType' },
    { title: 'any 400', error: new APIClientError('x', 400), sizeType: true, code: 'sizeType' },
    { title: 'a storage refusal', error: new APIClientError('Failed to upload image to storage', 403, 'image_upload_failed'), sizeType: false, code: 'uploadFailed' },
    { title: 'a plain error', error: new Error('Failed to upload image to storage (HTTP 400).'), sizeType: false, code: 'uploadFailed' },
    { title: 'a preparation failure', error: new OptimizeError('Failed to decode the selected image'), sizeType: false, code: 'optimizeFailed' },
  ])('$title', ({ error, sizeType, code }) => {
    expect(isImageSizeTypeError(error)).toBe(sizeType);
    expect(uploadErrorCode(error)).toBe(code);
  });
});
