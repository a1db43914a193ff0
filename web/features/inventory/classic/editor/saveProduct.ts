import { APIClientError } from '../../../../core/api/APIClientError';
import { errorText } from '../../../../core/classic/errorText';
import { REQUEST_ERROR_MESSAGES } from '../../../../core/errors/requestErrorMessages';
import type { ClassicProduct, NewClassicProduct } from '../api/ClassicProduct';
import type { CatalogImageUpload } from '../catalog/importCatalogImages';
import { importCatalogImages } from '../catalog/importCatalogImages';
import type { OptimizedImage } from '../images/optimizeImage';
import type { PendingImage } from '../images/PendingImage';

export interface SaveServices {
  createProduct: (body: NewClassicProduct) => Promise<ClassicProduct>;
  updateProduct: (id: string, body: NewClassicProduct) => Promise<unknown>;
  uploadProductImage: CatalogImageUpload;
  optimizeImage: (file: File) => Promise<OptimizedImage>;
}

export interface SaveRequest {
  body: NewClassicProduct;
  editingId: string | null;
  /** The edited product's version as read, sent back so a change made meanwhile is not overwritten. */
  editingVersion?: number;
  catalogImages: string[];
  pendingImages: PendingImage[];
}

/**
 * One save: the PUT of an edit, or a create followed by the catalogue pictures and then the picked ones.
 * Picture failures never undo the create; they come back as counts.
 */
export async function saveProduct(request: SaveRequest, services: SaveServices): Promise<{ attempts: number; failures: number }> {
  if (request.editingId) {
    const version = request.editingVersion === undefined ? {} : { row_version: request.editingVersion };
    await services.updateProduct(request.editingId, { ...request.body, ...version });
    return { attempts: 0, failures: 0 };
  }
  const created = await services.createProduct(request.body);
  let attempts = 0;
  let failures = 0;
  if (request.catalogImages.length > 0) {
    const imported = await importCatalogImages(created.product_id, request.catalogImages, services.uploadProductImage);
    attempts += imported.imagesAttempted;
    failures += imported.imageErrors.length;
  }
  for (const image of request.pendingImages) {
    attempts += 1;
    try {
      const optimized = await services.optimizeImage(image.file);
      await services.uploadProductImage(created.product_id, { blob: optimized.blob, fileName: optimized.fileName });
    } catch {
      failures += 1;
    }
  }
  return { attempts, failures };
}

export const partialImageFailureText = ({ attempts, failures }: { attempts: number; failures: number }) =>
  `Product created, but ${failures} of ${attempts} image(s) failed to attach.`;

/** A refused stale edit reads as the page's conflict text, not the service's wording. */
export const saveFailureText = (failure: unknown) =>
  failure instanceof APIClientError && failure.statusCode === 409 ? REQUEST_ERROR_MESSAGES.conflict : errorText(failure, 'Failed to save product');
