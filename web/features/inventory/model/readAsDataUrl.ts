import { ProductError } from '../api/ProductError';
import { productMessage } from '../api/productMessages';

/** A file's contents as a data URL: a preview before the upload, or the image a demo product keeps. */
export function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(new ProductError('VALIDATION', productMessage('imageNotRead')));
    reader.readAsDataURL(file);
  });
}
