import type { Page, Request } from '@playwright/test';

/** Requests, their paths (method and path, no query) and body bytes of the service's answers while `action` runs. */
export async function apiTraffic(page: Page, action: () => Promise<void>) {
  const seen: Array<Promise<number>> = [];
  const paths: string[] = [];
  const onFinished = (request: Request) => {
    const url = new URL(request.url());
    if (!url.pathname.startsWith('/api/v1/')) return;
    paths.push(`${request.method()} ${url.pathname}`);
    seen.push(request.sizes().then((sizes) => sizes.responseBodySize));
  };
  page.on('requestfinished', onFinished);
  await action();
  page.off('requestfinished', onFinished);
  const sizes = await Promise.all(seen);
  return { requests: sizes.length, paths, bytes: sizes.reduce((sum, size) => sum + size, 0) };
}
