// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { deleteProductImage, uploadProductImage } from './classicProductsApi';
import { ProductCategoriesApi } from './ProductCategoriesApi';

function answering(...bodies: Array<{ status?: number; body?: unknown }>) {
  const calls: Array<{ url: string; init?: RequestInit }> = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init?: RequestInit) => {
      calls.push({ url, init });
      const next = bodies.shift() ?? {};
      const status = next.status ?? 200;
      return next.body === undefined ? new Response(null, { status }) : Response.json(next.body, { status });
    }),
  );
  return calls;
}

afterEach(() => vi.unstubAllGlobals());

describe('the older product and category requests', () => {
  it.each([
    { key: 'workspaces/w1/products/p1/photo one.jpg', path: '/api/v1/products/p%201/images/workspaces%2Fw1%2Fproducts%2Fp1%2Fphoto%20one.jpg' },
    { key: 'plain', path: '/api/v1/products/p%201/images/plain' },
  ])('sends the image key $key as one path segment', async ({ key, path }) => {
    const calls = answering({ body: {} });
    await deleteProductImage('p 1', key);
    expect(new URL(calls[0].url, 'http://stand-in.test').pathname).toBe(path);
    expect(calls[0].init?.method).toBe('DELETE');
  });

  it('registers an uploaded product picture as not primary, sent in lower case', async () => {
    const calls = answering(
      { body: { upload_url: 'https://storage.example/u/1', s3_key: 'k1', public_url: 'https://media.example/k1' } },
      { status: 200 },
      { body: { s3_key: 'k1', public_url: 'https://media.example/k1' } },
    );
    const result = await uploadProductImage('p1', { blob: new Blob(['abc'], { type: 'IMAGE/PNG' }), fileName: 'a.png' });
    expect(result).toEqual({ message: 'Image uploaded successfully', s3_key: 'k1', url: 'https://media.example/k1' });
    expect(JSON.parse(String(calls[0].init?.body))).toEqual({ content_type: 'image/png', content_length: 3 });
    expect(calls[1].init?.headers).toEqual({ 'Content-Type': 'image/png' });
    expect(JSON.parse(String(calls[2].init?.body))).toEqual({ s3_key: 'k1', public_url: 'https://media.example/k1', is_primary: false });
  });

  it('reports a refused storage upload of a category picture with its status', async () => {
    answering({ body: { upload_url: 'https://storage.example/u/2', s3_key: 'k2', public_url: 'https://media.example/k2' } }, { status: 403 });
    await expect(ProductCategoriesApi.uploadImage('c1', { blob: new Blob(['x'], { type: 'image/jpeg' }) })).rejects.toThrow(
      'Failed to upload image to storage (HTTP 403).',
    );
  });

  it('reads a null category list as none and confirms a delete whatever the body', async () => {
    answering({ body: null }, { status: 204 });
    expect(await ProductCategoriesApi.list()).toEqual({ categories: [], count: 0 });
    expect(await ProductCategoriesApi.delete('c1')).toEqual({ message: 'Category deleted' });
  });
});
