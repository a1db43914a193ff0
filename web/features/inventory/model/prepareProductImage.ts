import { productMessage } from '../api/productMessages';
import { decodeImage } from './decodeImage';
import { KEEP_PRODUCT_IMAGE_BYTES, MAX_PRODUCT_IMAGE_BYTES, MAX_PRODUCT_IMAGE_SIDE, PRODUCT_IMAGE_QUALITY, PRODUCT_IMAGE_TYPES } from './productLimits';

function encode(canvas: HTMLCanvasElement, type: string): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, type, PRODUCT_IMAGE_QUALITY));
}

/** Before every upload and every stored demo image: small files as they are, large ones scaled and re-encoded. */
export async function prepareProductImage(file: Blob): Promise<Blob> {
  if (!PRODUCT_IMAGE_TYPES.includes(file.type)) throw new Error(productMessage('imageType'));
  if (file.size <= KEEP_PRODUCT_IMAGE_BYTES) return file;

  const image = await decodeImage(file);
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
    throw new Error(productMessage('imageNoResize'));
  }
  context.drawImage(image.source, 0, 0, canvas.width, canvas.height);
  image.release();
  const encoded = await encode(canvas, file.type === 'image/png' ? 'image/png' : 'image/jpeg');
  if (!encoded) throw new Error(productMessage('imageNotProcessed'));
  if (encoded.size > MAX_PRODUCT_IMAGE_BYTES) throw new Error(productMessage('imageTooLarge'));
  return encoded;
}
