import type { ClassicProduct, NewClassicProduct } from '../api/ClassicProduct';
import { collectCatalogImageUrls, MAX_CATALOG_IMAGES } from '../catalog/collectCatalogImageUrls';
import { importCatalogImages, type CatalogImageUpload } from '../catalog/importCatalogImages';
import { scannedProductPayload } from './scannedProductPayload';
import type { ScannerQueueItem } from './warehouseConditions';

export interface CommitServices {
  createProduct: (body: NewClassicProduct) => Promise<ClassicProduct>;
  uploadProductImage: CatalogImageUpload;
}

/** Creates the unit's product, then imports its catalogue pictures; only the create can fail the commit. */
export async function commitQueueItem(item: ScannerQueueItem, services: CommitServices, maxImages = MAX_CATALOG_IMAGES) {
  const created = await services.createProduct(scannedProductPayload(item));
  const urls = collectCatalogImageUrls(item.catalog, maxImages);
  const imported = await importCatalogImages(created.product_id, urls, services.uploadProductImage);
  return { productId: created.product_id, ...imported };
}

/** Nothing when every picture came; else how many of those attempted failed. */
export function imageWarningText(imageErrors: unknown[], imagesAttempted: number): string | undefined {
  const failed = imageErrors.length;
  if (failed === 0) return undefined;
  return `${failed} of ${imagesAttempted} ${failed === 1 ? 'image' : 'images'} failed to upload. The product was created without them.`;
}
