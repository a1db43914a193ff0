import { expect, type Page, type Request } from '@playwright/test';

/** How long no request of the service may be open before the page counts as quiet. */
const QUIET_MS = 1_000;

const isServiceRequest = (request: Request) => new URL(request.url()).pathname.startsWith('/api/v1/');

/** An answer's body bytes on the wire and as the page reads them, after any decoding. */
async function bodyBytes(request: Request): Promise<{ wire: number; read: number }> {
  const [sizes, response] = await Promise.all([request.sizes(), request.response()]);
  const body = await response?.body().catch(() => null);
  return { wire: sizes.responseBodySize, read: body?.byteLength ?? 0 };
}

/**
 * The service's requests (method and path, no query) and the bytes of their answers from the start of `action`
 * until no request has been open for a second after it: what a section reads after its first rows counts too.
 * A page's load state cannot tell this: it was reached once with the first page and stays so.
 */
export async function apiTraffic(page: Page, action: () => Promise<void>) {
  const open = new Set<Request>();
  const paths: string[] = [];
  const answered: Array<Promise<{ wire: number; read: number }>> = [];
  let lastChange = Date.now();
  const onRequest = (request: Request) => {
    if (!isServiceRequest(request)) return;
    open.add(request);
    paths.push(`${request.method()} ${new URL(request.url()).pathname}`);
    lastChange = Date.now();
  };
  const onDone = (request: Request) => {
    if (!open.delete(request)) return;
    lastChange = Date.now();
    answered.push(bodyBytes(request));
  };
  page.on('request', onRequest);
  page.on('requestfinished', onDone);
  page.on('requestfailed', onDone);
  try {
    await action();
    await expect.poll(() => open.size === 0 && Date.now() - lastChange >= QUIET_MS, { timeout: 120_000, intervals: [250] }).toBe(true);
  } finally {
    page.off('request', onRequest);
    page.off('requestfinished', onDone);
    page.off('requestfailed', onDone);
  }
  const sizes = await Promise.all(answered);
  return {
    requests: paths.length,
    paths,
    bytes: sizes.reduce((sum, size) => sum + size.wire, 0),
    readBytes: sizes.reduce((sum, size) => sum + size.read, 0),
  };
}
