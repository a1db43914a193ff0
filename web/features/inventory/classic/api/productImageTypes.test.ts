// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../../core/api/APIClientError';
import { normalizeCategoryImageType, normalizeProductImageType } from './productImageTypes';

describe('the picture type checks', () => {
  it.each([
    { type: 'image/png', product: 'image/png', category: 'image/png' },
    { type: 'image/webp', product: 'image/webp', category: 'image/webp' },
    { type: '', product: 'image/jpeg', category: 'image/jpeg' },
    { type: undefined, product: 'image/jpeg', category: 'image/jpeg' },
    { type: 'IMAGE/PNG', product: 'image/png', category: null },
    { type: 'image/gif', product: null, category: null },
  ])('$type: a product as $product, a category as $category', ({ type, product, category }) => {
    if (product) expect(normalizeProductImageType(type)).toBe(product);
    else expect(() => normalizeProductImageType(type)).toThrow(APIClientError);
    if (category) expect(normalizeCategoryImageType(type)).toBe(category);
    else expect(() => normalizeCategoryImageType(type)).toThrow(APIClientError);
  });

  it('refuses a product type with the reason in its details, and a category type without', () => {
    const productRefusal = (() => {
      try {
        normalizeProductImageType('image/gif');
      } catch (error) {
        return error as APIClientError;
      }
    })();
    expect(productRefusal).toMatchObject({
      statusCode: 400,
      errorCode: 'invalid_type',
      details: { reason: 'invalid_type' },
      message: 'Unsupported image type "image/gif". Allowed types: image/jpeg, image/png, image/webp.',
    });
    expect(() => normalizeCategoryImageType('IMAGE/PNG')).toThrow('Unsupported image type "IMAGE/PNG". Allowed: image/jpeg, image/png, image/webp.');
  });
});
