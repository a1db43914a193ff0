import { expect, type Page, type Request } from '@playwright/test';

/** How long no request of the service may be open before the page counts as quiet. */
const QUIET_MS = 1_000;

const isServiceRequest = (request: Request) => new URL(request.url()).pathname.startsWith('/api/v1/');

/**
 * The bytes the page reads of each service answer, after any decoding, by the browser's own request ids: an
 * answer's body can no longer be asked for once the browser has let go of it, its received data can.
 */
async function decodedBytes(page: Page) {
  const session = await page.context().newCDPSession(page);
  const service = new Set<string>();
  let bytes = 0;
  session.on('Network.requestWillBeSent', ({ requestId, request }) => {
    if (new URL(request.url).pathname.startsWith('/api/v1/')) service.add(requestId);
  });
  session.on('Network.dataReceived', ({ requestId, dataLength }) => {
    if (service.has(requestId)) bytes += dataLength;
  });
  await session.send('Network.enable');
  return { total: () => bytes, stop: () => session.detach() };
}

/**
 * The service's requests (method and path, no query) and the bytes of their answers from the start of `action`
 * until no request has been open for a second after it: what a section reads after its first rows counts too.
 * A page's load state cannot tell this: it was reached once with the first page and stays so.
 */
export async function apiTraffic(page: Page, action: () => Promise<void>) {
  const open = new Set<Request>();
  const paths: string[] = [];
  const answered: Array<Promise<number>> = [];
  const statuses: Array<Promise<number>> = [];
  const read = await decodedBytes(page);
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
    answered.push(request.sizes().then((sizes) => sizes.responseBodySize));
    statuses.push(request.response().then((response) => response?.status() ?? 0));
  };
  page.on('request', onRequest);
  page.on('requestfinished', onDone);
  page.on('requestfailed', onDone);
  try {
    await action();
    await expect.poll(() => open.size === 0 && Date.now() - lastChange >= QUIET_MS, { timeout: 120_000, intervals: [250] }).toBe(true);
  } finally {
    await read.stop();
    page.off('request', onRequest);
    page.off('requestfinished', onDone);
    page.off('requestfailed', onDone);
  }
  const sizes = await Promise.all(answered);
  // A 304 is a list checked and found unchanged: no body on the wire.
  const notModified = (await Promise.all(statuses)).filter((status) => status === 304).length;
  return { requests: paths.length, paths, bytes: sizes.reduce((sum, size) => sum + size, 0), readBytes: read.total(), notModified };
}
