import { APIClientError } from '../../../../core/api/APIClientError';

export const PRODUCT_IMAGE_TYPES = ['image/jpeg', 'image/png', 'image/webp'] as const;

/** A product picture's type: the blob's (JPEG when it has none), lower-cased, and one of the allowed ones. */
export function normalizeProductImageType(type: string | undefined): string {
  const normalized = (type || 'image/jpeg').toLowerCase();
  if ((PRODUCT_IMAGE_TYPES as readonly string[]).includes(normalized)) return normalized;
  throw new APIClientError(
    `Unsupported image type "${type ?? ''}". Allowed types: ${PRODUCT_IMAGE_TYPES.join(', ')}.`,
    400,
    'invalid_type',
    { reason: 'invalid_type' },
  );
}

/** A category picture's type: one of the allowed ones exactly as written (JPEG when it has none). */
export function normalizeCategoryImageType(type: string | undefined): string {
  if (!type) return 'image/jpeg';
  if ((PRODUCT_IMAGE_TYPES as readonly string[]).includes(type)) return type;
  throw new APIClientError(`Unsupported image type "${type}". Allowed: image/jpeg, image/png, image/webp.`, 400, 'invalid_type');
}
