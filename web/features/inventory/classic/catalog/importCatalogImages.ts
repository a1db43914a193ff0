import { catalogImageFileName } from './catalogImageFileName';
import { errorMessageOf } from './catalogValues';

export type CatalogImageUpload = (productId: string, image: { blob: Blob; fileName: string }) => Promise<unknown>;

export interface CatalogImageImport {
  imagesAttempted: number;
  imageErrors: Array<{ url: string; message: string }>;
}

/** Downloads and uploads each URL in turn, as downloaded; a failed picture is recorded and the next goes on. */
export async function importCatalogImages(
  productId: string,
  urls: string[],
  upload: CatalogImageUpload,
  nameFor: (url: string, index: number) => string = catalogImageFileName,
): Promise<CatalogImageImport> {
  const imageErrors: CatalogImageImport['imageErrors'] = [];
  for (const [index, url] of urls.entries()) {
    try {
      const response = await fetch(url);
      if (!response.ok) {
        imageErrors.push({ url, message: `Failed to fetch image (HTTP ${response.status}).` });
        continue;
      }
      await upload(productId, { blob: await response.blob(), fileName: nameFor(url, index) });
    } catch (failure) {
      imageErrors.push({ url, message: errorMessageOf(failure) });
    }
  }
  return { imagesAttempted: urls.length, imageErrors };
}
