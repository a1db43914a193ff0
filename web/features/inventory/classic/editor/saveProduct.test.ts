// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PendingImage } from '../images/PendingImage';
import { APIClientError } from '../../../../core/api/APIClientError';
import { partialImageFailureText, saveFailureText, saveProduct, type SaveServices } from './saveProduct';

const BODY = { name: 'Drill', description: '', price: 10, quantity: 1, category: 'Tools' };
const pending = (name: string): PendingImage => ({ id: name, previewUrl: `blob:${name}`, file: new File(['x'], name, { type: 'image/png' }) });

function services(failing: string[] = []) {
  const calls: string[] = [];
  const fake: SaveServices = {
    createProduct: vi.fn(async () => {
      calls.push('create');
      return { product_id: 'new-1', ...BODY, store_serial_numbers: [] };
    }),
    updateProduct: vi.fn(async (id: string, body: object) => calls.push(`update ${id} ${JSON.stringify(body)}`)),
    optimizeImage: vi.fn(async (file: File) => {
      if (failing.includes(`optimize ${file.name}`)) throw new Error('cannot decode');
      return { blob: file, fileName: `${file.name}.jpg`, width: 1, height: 1 };
    }),
    uploadProductImage: vi.fn(async (id: string, image: { fileName: string }) => {
      calls.push(`upload ${id} ${image.fileName}`);
      if (failing.includes(`upload ${image.fileName}`)) throw new Error('refused');
    }),
  };
  return { fake, calls };
}

afterEach(() => vi.unstubAllGlobals());

describe('saveProduct', () => {
  it('an edit is one PUT with the version it read, and attaches nothing', async () => {
    const { fake, calls } = services();
    const outcome = await saveProduct({ body: BODY, editingId: 'p9', editingVersion: 4, catalogImages: ['https://i/a.jpg'], pendingImages: [pending('a.png')] }, fake);
    expect(outcome).toEqual({ attempts: 0, failures: 0 });
    expect(calls).toEqual([`update p9 ${JSON.stringify({ ...BODY, row_version: 4 })}`]);
  });

  it.each<[string, unknown, string]>([
    ['a stale version', new APIClientError('This record was changed since you opened it. Reload and try again.', 409, 'concurrency_conflict'), 'This item changed since you loaded it. Reload and try again.'],
    ['a refusal with its reason', new APIClientError('name: is required.', 422, 'validation_error'), 'name: is required.'],
    ['a failure without words', new Error(''), 'Failed to save product'],
  ])('a failed save shows %s', (_name, failure, text) => {
    expect(saveFailureText(failure)).toBe(text);
  });

  it.each([
    ['one of two picked pictures failing to upload', [], ['upload b.png.jpg'], { attempts: 2, failures: 1 }],
    ['a picked picture that cannot be prepared', [], ['optimize a.png'], { attempts: 2, failures: 1 }],
    ['catalogue pictures first, one answering 404', ['https://i/c.jpg', 'https://i/missing.jpg'], [], { attempts: 4, failures: 1 }],
  ])('a create with %s counts its failures', async (_name, catalogImages, failing, outcome) => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async (url: string) => new Response('x', { status: url.includes('missing') ? 404 : 200, headers: { 'Content-Type': 'image/jpeg' } })),
    );
    const { fake, calls } = services(failing);
    expect(await saveProduct({ body: BODY, editingId: null, catalogImages, pendingImages: [pending('a.png'), pending('b.png')] }, fake)).toEqual(outcome);
    expect(calls[0]).toBe('create');
    expect(calls.at(-1)).toBe('upload new-1 b.png.jpg');
  });

  it('says how many of the attempted pictures failed', () => {
    expect(partialImageFailureText({ attempts: 4, failures: 1 })).toBe('Product created, but 1 of 4 image(s) failed to attach.');
  });
});
