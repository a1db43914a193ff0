import { ProductError } from '../api/ProductError';
import { productMessage } from '../api/productMessages';

/** A decoded image with its size and a way to let it go. */
export interface DecodedImage {
  source: CanvasImageSource;
  width: number;
  height: number;
  release: () => void;
}

function loadImageElement(file: Blob): Promise<DecodedImage> {
  const url = URL.createObjectURL(file);
  return new Promise<DecodedImage>((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve({ source: image, width: image.naturalWidth, height: image.naturalHeight, release: () => undefined });
    image.onerror = () => reject(new ProductError('VALIDATION', productMessage('imageNotRead')));
    image.src = url;
  }).finally(() => URL.revokeObjectURL(url));
}

/** The browser's bitmap decoder when there is one, else an image element over a temporary object URL. */
export async function decodeImage(file: Blob): Promise<DecodedImage> {
  if (typeof createImageBitmap === 'function') {
    const bitmap = await createImageBitmap(file);
    return { source: bitmap, width: bitmap.width, height: bitmap.height, release: () => bitmap.close() };
  }
  return loadImageElement(file);
}
