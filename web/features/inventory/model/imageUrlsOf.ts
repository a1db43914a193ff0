import type { ProductDto } from './ProductDto';

/** The primary image first, then the others; empty entries and repeats dropped. */
export function imageUrlsOf(dto: Pick<ProductDto, 'image_url' | 'image_urls'>): string[] | undefined {
  const urls: string[] = [];
  for (const url of [dto.image_url, ...(dto.image_urls ?? [])]) {
    if (url && !urls.includes(url)) urls.push(url);
  }
  return urls.length ? urls : undefined;
}
