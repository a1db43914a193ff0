import { APIClientError } from '../../../../core/api/APIClientError';
import { classicDelete, classicGet, classicPost, classicPut } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicProduct, NewClassicProduct } from './ClassicProduct';
import { normalizeProductImageType } from './productImageTypes';
import { uploadImageBytes, type ImageUploadAddress } from './uploadImageBytes';

// The older screens' product requests, as free functions over the REST client.

export const getProduct = (id: string) => classicGet<ClassicProduct>(API_ENDPOINTS.products.get(encodeURIComponent(id)));

export const createProduct = (product: NewClassicProduct) => classicPost<ClassicProduct>(API_ENDPOINTS.products.create, product);

export const deleteProduct = (id: string) => classicDelete<unknown>(API_ENDPOINTS.products.delete(encodeURIComponent(id)));

export interface UploadedProductImage {
  message: 'Image uploaded successfully';
  s3_key: string;
  url: string;
}

/** Checks the type, then upload address, bytes to storage, and registration as a further (not primary) picture. */
export async function uploadProductImage(id: string, image: { blob: Blob; fileName: string }): Promise<UploadedProductImage> {
  const contentType = normalizeProductImageType(image.blob.type);
  const productId = encodeURIComponent(id);
  return uploadImageBytes(image.blob, contentType, {
    ask: (announced) => classicPost<ImageUploadAddress>(API_ENDPOINTS.products.uploadUrl(productId), announced),
    attach: async (address) => {
      const registered = await classicPost<{ s3_key: string; public_url: string }>(API_ENDPOINTS.products.images(productId), {
        s3_key: address.s3_key,
        public_url: address.public_url,
        is_primary: false,
      });
      return { message: 'Image uploaded successfully', s3_key: registered.s3_key ?? address.s3_key, url: registered.public_url ?? address.public_url };
    },
    refused: (status) => new APIClientError('Failed to upload image to storage', status, 'image_upload_failed'),
  });
}

/** The key travels as one path segment, so its slashes and blanks are encoded. */
export const deleteProductImage = (id: string, key: string) =>
  classicDelete<unknown>(API_ENDPOINTS.images.delete(encodeURIComponent(id), encodeURIComponent(key)));

/** A classic PUT replaces the editor's fields; one left out is cleared by the service. */
export const updateProduct = (id: string, product: NewClassicProduct) =>
  classicPut<ClassicProduct>(API_ENDPOINTS.products.update(encodeURIComponent(id)), product);
