import type { Page, Request } from '@playwright/test';

/** Requests and body bytes of the service's answers while `action` runs. */
export async function apiTraffic(page: Page, action: () => Promise<void>) {
  const seen: Array<Promise<number>> = [];
  const onFinished = (request: Request) => {
    if (request.url().includes('/api/v1/')) seen.push(request.sizes().then((sizes) => sizes.responseBodySize));
  };
  page.on('requestfinished', onFinished);
  await action();
  page.off('requestfinished', onFinished);
  const sizes = await Promise.all(seen);
  return { requests: sizes.length, bytes: sizes.reduce((sum, size) => sum + size, 0) };
}
