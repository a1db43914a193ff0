import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { base64ToBytes } from './base64ToBytes';
import { bytesToBase64 } from './bytesToBase64';
import { installFakeHost, type FakeHost } from './testing/installFakeHost';
import { installNativeFetch } from './nativeFetch';
import type { HostFetchArgs, HostResponseHead } from './nativeFetchRequest';

// A host HTTP client that answers one exchange: the head, then the chunks.
function fakeHttpHost(head: HostResponseHead, chunks: string[] = [], overrides: Record<string, () => unknown> = {}) {
  const queue = [...chunks];
  return installFakeHost({
    'plugin:http|fetch': () => ({ rid: 7 }),
    'plugin:http|fetch_send': () => head,
    'plugin:http|fetch_read_body': () =>
      queue.length ? { data: bytesToBase64(new TextEncoder().encode(queue.shift())), done: false } : { data: '', done: true },
    'plugin:http|fetch_cancel': () => null,
    'plugin:http|fetch_cancel_body': () => null,
    ...overrides,
  });
}

const okHead: HostResponseHead = {
  status: 200,
  statusText: 'OK',
  url: 'https://api.qmh.localhost:8781/api/v1/products?page=2',
  headers: [['content-type', 'application/json'], ['x-request-id', 'r1']],
};

let fake: FakeHost | undefined;
const originalFetch = globalThis.fetch;
const pageFetch = vi.fn(async () => new Response('page'));

beforeEach(() => {
  globalThis.fetch = pageFetch as unknown as typeof fetch;
  pageFetch.mockClear();
  installNativeFetch();
});
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  globalThis.fetch = originalFetch;
});

const names = () => fake!.calls.map((call) => call.name);

describe('the replacement fetch inside the host', () => {
  it.each([
    { title: 'a text', input: () => 'https://api.qmh.localhost:8781/api/v1/x' },
    { title: 'a URL object', input: () => new URL('https://api.qmh.localhost:8781/api/v1/x') },
    { title: 'a Request', input: () => new Request('https://api.qmh.localhost:8781/api/v1/x') },
  ])('sends an https address given as $title through the host', async ({ input }) => {
    fake = fakeHttpHost(okHead, ['{"a":1}']);
    const response = await fetch(input());
    expect(pageFetch).not.toHaveBeenCalled();
    expect(fake.calls[0]).toEqual({
      name: 'plugin:http|fetch',
      args: { method: 'GET', url: 'https://api.qmh.localhost:8781/api/v1/x', headers: [], body: null },
    });
    expect(await response.json()).toEqual({ a: 1 });
  });

  it.each([
    { title: 'a relative path', input: '/assets/logo.svg' },
    { title: 'plain http', input: 'http://localhost:8000/x' },
    { title: 'an upper-case scheme', input: 'HTTPS://api.example/x' },
    { title: 'a data address', input: 'data:text/plain,x' },
    { title: 'a blob address', input: 'blob:qmh://app.localhost/1' },
  ])('leaves $title to the page', async ({ input }) => {
    fake = fakeHttpHost(okHead);
    const init = { method: 'POST' };
    await fetch(input, init);
    expect(pageFetch).toHaveBeenCalledWith(input, init);
    expect(fake.calls).toEqual([]);
  });

  it('uses the page fetch for everything outside the host', async () => {
    await fetch('https://api.qmh.localhost:8781/api/v1/x');
    expect(pageFetch).toHaveBeenCalledTimes(1);
  });

  it('rebuilds a real Response: status, status text, final address, headers, body', async () => {
    fake = fakeHttpHost({ ...okHead, status: 201, statusText: 'Created' }, ['{"id":', '5}']);
    const response = await fetch('https://api.qmh.localhost:8781/api/v1/products', {
      method: 'POST',
      headers: { Authorization: 'Bearer t', 'X-Tenant-ID': 'w1', 'Content-Type': 'application/json' },
      body: JSON.stringify({ name: 'Lamp' }),
    });
    expect(response).toBeInstanceOf(Response);
    expect(response.status).toBe(201);
    expect(response.statusText).toBe('Created');
    expect(response.ok).toBe(true);
    expect(response.url).toBe(okHead.url);
    expect(response.headers.get('X-Request-ID')).toBe('r1');
    expect(await response.json()).toEqual({ id: 5 });
    const sent = fake.calls[0].args as unknown as HostFetchArgs;
    expect(sent.method).toBe('POST');
    expect(sent.headers).toEqual(
      expect.arrayContaining([['authorization', 'Bearer t'], ['x-tenant-id', 'w1'], ['content-type', 'application/json']]),
    );
    expect(new TextDecoder().decode(base64ToBytes(sent.body!))).toBe('{"name":"Lamp"}');
  });

  it('streams the body chunk by chunk', async () => {
    fake = fakeHttpHost(okHead, ['first ', 'second ', 'third']);
    const response = await fetch('https://api.qmh.localhost:8781/big');
    const reader = response.body!.getReader();
    const parts: string[] = [];
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      parts.push(new TextDecoder().decode(part.value));
    }
    expect(parts).toEqual(['first ', 'second ', 'third']);
  });

  it.each([204, 205, 304])('gives status %i a null body and releases it in the host', async (status) => {
    fake = fakeHttpHost({ ...okHead, status, statusText: '' });
    const response = await fetch('https://api.qmh.localhost:8781/x', { method: 'DELETE' });
    expect(response.status).toBe(status);
    expect(response.body).toBeNull();
    expect(names()).toContain('plugin:http|fetch_cancel_body');
    expect(names()).not.toContain('plugin:http|fetch_read_body');
  });

  it('drops response headers a Headers object cannot hold instead of failing', async () => {
    fake = fakeHttpHost({ ...okHead, headers: [['x-ok', 'yes'], ['x-bad', 'caf\u00e9\u4e2d']] });
    const response = await fetch('https://api.qmh.localhost:8781/x');
    expect(response.headers.get('x-ok')).toBe('yes');
  });

  it.each([
    { title: 'an address off the allow-list', at: 'plugin:http|fetch', text: 'url not allowed on the configured scope: https://evil.example/' },
    { title: 'a refused redirect', at: 'plugin:http|fetch_send', text: 'url not allowed on the configured scope: https://evil.example/x' },
    { title: 'a transport failure', at: 'plugin:http|fetch_send', text: 'error sending request for url (https://api.qmh.localhost:8781/x): Could not connect' },
  ])('rejects with a TypeError carrying the host text for $title', async ({ at, text }) => {
    fake = fakeHttpHost(okHead, [], { [at]: () => { throw text; } });
    const failure = await fetch('https://api.qmh.localhost:8781/x').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(TypeError);
    expect((failure as TypeError).message).toBe(text);
  });

  it('an abort before the answer rejects with AbortError and cancels the request', async () => {
    let release: (head: HostResponseHead) => void = () => undefined;
    fake = fakeHttpHost(okHead, [], {
      'plugin:http|fetch_send': () => new Promise<HostResponseHead>((resolve) => { release = resolve; }),
    });
    const controller = new AbortController();
    const pending = fetch('https://api.qmh.localhost:8781/slow', { signal: controller.signal });
    await vi.waitFor(() => expect(names()).toContain('plugin:http|fetch_send'));
    controller.abort();
    await expect(pending).rejects.toMatchObject({ name: 'AbortError' });
    expect(fake.calls).toContainEqual({ name: 'plugin:http|fetch_cancel', args: { rid: 7 } });
    release(okHead);
  });

  it('an aborted signal sends nothing', async () => {
    fake = fakeHttpHost(okHead);
    const controller = new AbortController();
    controller.abort();
    await expect(fetch('https://api.qmh.localhost:8781/x', { signal: controller.signal })).rejects.toMatchObject({
      name: 'AbortError',
    });
    expect(fake.calls).toEqual([]);
  });

  it('an abort while reading errors the body and drops it in the host', async () => {
    fake = fakeHttpHost(okHead, ['one', 'two', 'three']);
    const controller = new AbortController();
    const response = await fetch('https://api.qmh.localhost:8781/x', { signal: controller.signal });
    const reader = response.body!.getReader();
    await reader.read();
    controller.abort();
    await expect(reader.read()).rejects.toMatchObject({ name: 'AbortError' });
    expect(names()).toContain('plugin:http|fetch_cancel_body');
  });
});

describe('a body the host offers at a native address', () => {
  const address = 'qmh-body://body.localhost/7/0f1e2d3c';
  let cancelledAddressReads = 0;

  // The engine's read of the body address: the pieces as a stream, which counts a cancel.
  function servesAddress(pieces: string[] | 'refused') {
    cancelledAddressReads = 0;
    pageFetch.mockImplementation((async (input: RequestInfo | URL) => {
      if (String(input) !== address) return new Response('page');
      if (pieces === 'refused') throw new TypeError('Load failed');
      const queue = pieces.map((piece) => new TextEncoder().encode(piece));
      return new Response(
        new ReadableStream<Uint8Array>({
          pull: (controller) => (queue.length ? controller.enqueue(queue.shift()!) : controller.close()),
          cancel: () => void (cancelledAddressReads += 1),
        }),
      );
    }) as never);
  }

  afterEach(() => pageFetch.mockImplementation(async () => new Response('page')));

  it('reads the pieces from the address, none over the bridge, with the request’s signal', async () => {
    fake = fakeHttpHost({ ...okHead, body: address });
    servesAddress(['{"rows":', '[1,2]', '}']);
    const controller = new AbortController();
    const response = await fetch('https://api.qmh.localhost:8781/api/v1/invoices', { signal: controller.signal });
    expect(await response.json()).toEqual({ rows: [1, 2] });
    expect(names()).not.toContain('plugin:http|fetch_read_body');
    expect(pageFetch).toHaveBeenCalledWith(address, { signal: controller.signal });
  });

  it('rejects the body read with a TypeError when the address cannot be read', async () => {
    fake = fakeHttpHost({ ...okHead, body: address });
    servesAddress('refused');
    const response = await fetch('https://api.qmh.localhost:8781/x');
    await expect(response.text()).rejects.toBeInstanceOf(TypeError);
  });

  it.each([
    { title: 'cancelled by the page', end: (_: AbortController, body: ReadableStream) => body.cancel() },
    { title: 'aborted', end: (controller: AbortController) => controller.abort() },
  ])('ends the engine’s read of the address once the body is $title', async ({ end }) => {
    fake = fakeHttpHost({ ...okHead, body: address });
    servesAddress(['one', 'two', 'three']);
    const controller = new AbortController();
    const response = await fetch('https://api.qmh.localhost:8781/x', { signal: controller.signal });
    const body = response.body!;
    const reader = body.getReader();
    await reader.read();
    reader.releaseLock();
    await end(controller, body);
    await vi.waitFor(() => expect(cancelledAddressReads).toBe(1));
    expect(names()).not.toContain('plugin:http|fetch_cancel_body');
  });
});
