import { ProductError } from '../api/ProductError';
import { productMessage, type ProductMessageKey } from '../api/productMessages';
import { decodeImage } from './decodeImage';
import { KEEP_PRODUCT_IMAGE_BYTES, MAX_PRODUCT_IMAGE_BYTES, MAX_PRODUCT_IMAGE_SIDE, PRODUCT_IMAGE_QUALITY, PRODUCT_IMAGE_TYPES } from './productLimits';

function encode(canvas: HTMLCanvasElement, type: string): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, type, PRODUCT_IMAGE_QUALITY));
}

const refused = (key: ProductMessageKey) => new ProductError('VALIDATION', productMessage(key));

/**
 * Before every upload and every stored demo image: small files as they are, large ones scaled and re-encoded.
 * Every refusal is a ProductError, so the browser's own (English) decoder text never reaches the screen.
 */
export async function prepareProductImage(file: Blob): Promise<Blob> {
  if (!PRODUCT_IMAGE_TYPES.includes(file.type)) throw refused('imageType');
  if (file.size <= KEEP_PRODUCT_IMAGE_BYTES) return file;

  const image = await decodeImage(file).catch((failure: unknown) => {
    throw failure instanceof ProductError ? failure : refused('imageNotRead');
  });
  const scale = Math.min(1, MAX_PRODUCT_IMAGE_SIDE / Math.max(image.width, image.height));
  if (scale === 1 && file.size <= MAX_PRODUCT_IMAGE_BYTES) {
    image.release();
    return file;
  }
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(image.width * scale);
  canvas.height = Math.round(image.height * scale);
  const context = canvas.getContext('2d');
  if (!context) {
    image.release();
    throw refused('imageNoResize');
  }
  context.drawImage(image.source, 0, 0, canvas.width, canvas.height);
  image.release();
  const encoded = await encode(canvas, file.type === 'image/png' ? 'image/png' : 'image/jpeg');
  if (!encoded) throw refused('imageNotProcessed');
  if (encoded.size > MAX_PRODUCT_IMAGE_BYTES) throw refused('imageTooLarge');
  return encoded;
}
