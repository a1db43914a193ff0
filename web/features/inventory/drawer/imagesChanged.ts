import type { ProductImageEntry } from '../api/ProductsService';

/** Whether a save must send the image list: photos waiting or new, or another list of addresses. */
export function imagesChanged(images: readonly ProductImageEntry[], pending: number, initial: readonly ProductImageEntry[]): boolean {
  if (pending > 0 || images.some((image) => image.file)) return true;
  return images.length !== initial.length || images.some((image, index) => image.url !== initial[index].url);
}
