import type { ClassicProduct } from '../api/ClassicProduct';

/**
 * The pictures of the page, main one first. A signed-in read of a suite workspace names the main picture
 * in `image_url` and only the others in `image_urls`; a public read lists them all in `image_urls`.
 */
export function shownPictures(product: Pick<ClassicProduct, 'image_url' | 'image_urls'>): string[] {
  const listed = Array.isArray(product.image_urls) ? product.image_urls : [];
  const pictures: string[] = [];
  for (const url of [product.image_url, ...listed]) if (typeof url === 'string' && url && !pictures.includes(url)) pictures.push(url);
  return pictures;
}
