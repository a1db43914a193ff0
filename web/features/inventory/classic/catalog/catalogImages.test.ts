// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CatalogRecord } from './CatalogRecord';
import { catalogImageFileName } from './catalogImageFileName';
import { collectCatalogImageUrls } from './collectCatalogImageUrls';
import { importCatalogImages } from './importCatalogImages';

const record = (primary: string | undefined, gallery: string[]): CatalogRecord => ({
  source: 'manual',
  brand: '',
  title: '',
  primaryImage: primary === undefined ? undefined : { full: primary },
  gallery: gallery.map((full) => ({ full })),
  specs: [],
  multimedia: [],
  fetchedAt: '2026-01-01T00:00:00.000Z',
});

describe('collectCatalogImageUrls', () => {
  const nine = Array.from({ length: 9 }, (_, i) => `https://i/${i}.jpg`);
  it.each([
    ['the primary image once when the gallery repeats it', record('https://i/a.jpg', [' https://i/a.jpg ', 'https://i/b.jpg']), undefined, ['https://i/a.jpg', 'https://i/b.jpg']],
    ['the first 6 of 9', record(undefined, nine), undefined, nine.slice(0, 6)],
    ['no empty ones', record(' ', ['', 'https://i/c.jpg']), undefined, ['https://i/c.jpg']],
    ['at most the given count', record('https://i/a.jpg', nine), 2, ['https://i/a.jpg', nine[0]]],
  ])('%s', (_name, input, max, urls) => {
    expect(collectCatalogImageUrls(input, max)).toEqual(urls);
  });
});

describe('catalogImageFileName', () => {
  it.each([
    ['https://cdn.test/p/photo%20one.JPG?size=large', 0, 'photo one.JPG'],
    ['https://cdn.test/p/shot.webp/', 4, 'shot.webp'],
    ['https://cdn.test/p/no-extension', 0, 'catalog-image-1.jpg'],
    ['https://cdn.test/', 2, 'catalog-image-3.jpg'],
    ['https://cdn.test/p/bad%E0%A4%A.png', 1, 'catalog-image-2.jpg'],
    ['not a url', 0, 'catalog-image-1.jpg'],
  ])('%s (index %i) is named %s', (url, index, name) => {
    expect(catalogImageFileName(url, index)).toBe(name);
  });
});

describe('importCatalogImages', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('uploads the pictures that download, one at a time, and reports the others', async () => {
    const order: string[] = [];
    vi.stubGlobal(
      'fetch',
      vi.fn(async (url: string) => {
        order.push(`get ${url}`);
        return url.includes('missing') ? new Response('', { status: 404 }) : new Response('bytes', { headers: { 'Content-Type': 'image/png' } });
      }),
    );
    const upload = vi.fn(async (_id: string, image: { blob: Blob; fileName: string }) => {
      order.push(`put ${image.fileName} ${image.blob.type}`);
      if (image.fileName === 'refused.png') throw new Error('Unsupported image type');
    });
    const urls = ['https://i/a.png', 'https://i/missing.png', 'https://i/refused.png', 'https://i/b'];
    expect(await importCatalogImages('p1', urls, upload)).toEqual({
      imagesAttempted: 4,
      imageErrors: [
        { url: 'https://i/missing.png', message: 'Failed to fetch image (HTTP 404).' },
        { url: 'https://i/refused.png', message: 'Unsupported image type' },
      ],
    });
    expect(order).toEqual([
      'get https://i/a.png',
      'put a.png image/png',
      'get https://i/missing.png',
      'get https://i/refused.png',
      'put refused.png image/png',
      'get https://i/b',
      'put catalog-image-4.jpg image/png',
    ]);
    expect(upload).toHaveBeenCalledWith('p1', expect.anything());
  });
});
