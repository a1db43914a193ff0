import { classicDelete, classicGet, classicPost, classicPut } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { CategoryJson, ClassicCategory } from './ClassicCategory';
import { normalizeCategoryImageType } from './productImageTypes';
import { toClassicCategory } from './toClassicCategory';
import { uploadImageBytes, type ImageUploadAddress } from './uploadImageBytes';

const endpoints = API_ENDPOINTS.productCategories;
const path = (id: string) => encodeURIComponent(id);

/** The older screens' category requests; every result is mapped to a `ClassicCategory`. */
export const ProductCategoriesApi = {
  async list(): Promise<{ categories: ClassicCategory[]; count: number }> {
    const categories = ((await classicGet<CategoryJson[] | null>(endpoints.list)) ?? []).map(toClassicCategory);
    return { categories, count: categories.length };
  },
  async create(input: { name: string }): Promise<ClassicCategory> {
    return toClassicCategory(await classicPost<CategoryJson>(endpoints.create, input));
  },
  async update(id: string, changes: Record<string, unknown>): Promise<ClassicCategory> {
    return toClassicCategory(await classicPut<CategoryJson>(endpoints.update(path(id)), changes));
  },
  async delete(id: string): Promise<{ message: 'Category deleted' }> {
    await classicDelete(endpoints.delete(path(id)));
    return { message: 'Category deleted' };
  },
  /** Upload address, bytes to storage, registration as the primary picture, then the category read back. */
  async uploadImage(id: string, image: { blob: Blob }): Promise<ClassicCategory> {
    const contentType = normalizeCategoryImageType(image.blob.type);
    await uploadImageBytes(image.blob, contentType, {
      ask: (announced) => classicPost<ImageUploadAddress>(endpoints.imageUploadUrl(path(id)), announced),
      attach: (address) =>
        classicPost(endpoints.image(path(id)), { s3_key: address.s3_key, public_url: address.public_url, is_primary: true }),
      refused: (status) => new Error(`Failed to upload image to storage (HTTP ${status}).`),
    });
    return toClassicCategory(await classicGet<CategoryJson>(endpoints.get(path(id))));
  },
  async removeImage(id: string): Promise<ClassicCategory> {
    return toClassicCategory(await classicPut<CategoryJson>(endpoints.update(path(id)), { image_s3_key: null, image_url: null }));
  },
};
