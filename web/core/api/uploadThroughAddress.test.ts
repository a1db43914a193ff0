// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { uploadThroughAddress } from './uploadThroughAddress';

afterEach(() => vi.unstubAllGlobals());

const file = new Blob(['bytes'], { type: 'image/png' });

function steps(unreachable?: (failure: unknown) => Error) {
  return {
    ask: vi.fn(async () => ({ upload_url: 'https://storage.test/slot', key: 'k1' })),
    attach: vi.fn(async (address: { key: string }) => `attached ${address.key}`),
    refused: (status: number) => new Error(`refused ${status}`),
    unreachable,
  };
}

describe('uploadThroughAddress', () => {
  it('announces the file, puts its bytes to the address without credentials, then attaches', async () => {
    const put = vi.fn(async () => new Response(null, { status: 200 }));
    vi.stubGlobal('fetch', put);
    const upload = steps();
    await expect(uploadThroughAddress(file, upload)).resolves.toBe('attached k1');
    expect(upload.ask).toHaveBeenCalledWith({ content_type: 'image/png', content_length: 5 });
    expect(put).toHaveBeenCalledWith('https://storage.test/slot', { method: 'PUT', headers: { 'Content-Type': 'image/png' }, body: file });
  });

  it.each<{ title: string; answer: () => Promise<Response>; unreachable?: (failure: unknown) => Error; failure: string }>([
    { title: 'a refused transfer', answer: async () => new Response(null, { status: 403 }), failure: 'refused 403' },
    { title: 'a storage error', answer: async () => new Response(null, { status: 500 }), failure: 'refused 500' },
    { title: 'no storage, with a failure of its own', answer: () => Promise.reject(new TypeError('Failed to fetch')), unreachable: () => new Error('gone'), failure: 'gone' },
    { title: 'no storage, the transport failure itself', answer: () => Promise.reject(new TypeError('Failed to fetch')), failure: 'Failed to fetch' },
  ])('$title fails and attaches nothing', async ({ answer, unreachable, failure }) => {
    vi.stubGlobal('fetch', vi.fn(answer));
    const upload = steps(unreachable);
    await expect(uploadThroughAddress(file, upload)).rejects.toThrow(failure);
    expect(upload.attach).not.toHaveBeenCalled();
  });
});
