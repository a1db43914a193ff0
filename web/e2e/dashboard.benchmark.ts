import { expect, test, type Page, type Request } from '@playwright/test';
import { control, signIn } from './support/standIn';

// Prints, at the large store (10,000 products, 5,000 invoices), the suite opened on its dashboard and then
// Inventory and Invoices: time to the figures or first rows, and the service's requests and bytes on the wire of
// each step until no request has been open for a second. Three runs; asserts only that each step shows.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large', large_domains: ['inventory', 'invoices'] });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const RUNS = 3;
const QUIET_MS = 1_000;
const MiB = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);
const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true });

/** The service's requests from now on; each step takes those finished since the last. */
function trafficOf(page: Page) {
  const open = new Set<Request>();
  let finished: Array<Promise<number>> = [];
  let lastChange = Date.now();
  page.on('request', (request) => {
    if (!request.url().includes('/api/v1/')) return;
    open.add(request);
    lastChange = Date.now();
  });
  const done = (request: Request) => {
    if (!open.delete(request)) return;
    lastChange = Date.now();
    finished.push(request.sizes().then((size) => size.responseHeadersSize + size.responseBodySize));
  };
  page.on('requestfinished', done);
  page.on('requestfailed', done);
  return {
    // What a section reads after its first rows counts too, so the step waits for the service to go quiet.
    quiet: () => expect.poll(() => open.size === 0 && Date.now() - lastChange >= QUIET_MS, { timeout: 120_000, intervals: [250] }).toBe(true),
    take: async () => {
      const sizes = await Promise.all(finished);
      finished = [];
      return { requests: sizes.length, bytes: sizes.reduce((sum, size) => sum + size, 0) };
    },
  };
}

type Traffic = ReturnType<typeof trafficOf>;

async function step(traffic: Traffic, page: Page, go: () => Promise<unknown>, shown: string) {
  const start = Date.now();
  await go();
  await expect(page.locator(shown).first()).toBeVisible({ timeout: 120_000 });
  const ms = Date.now() - start;
  await traffic.quiet();
  return { ms, ...(await traffic.take()) };
}

test('dashboard, then inventory and invoices, at the large store', async ({ browser }) => {
  test.setTimeout(600_000);
  const lines = ['| run | Dashboard | Inventory | Invoices | total bytes |', '|---|---|---|---|---|'];
  for (let run = 1; run <= RUNS; run += 1) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    const traffic = trafficOf(page);
    const steps = [
      await step(traffic, page, () => page.goto('/suite/inventory'), '.metrics[aria-busy="false"] .metric-note'),
      await step(traffic, page, () => section(page, 'Inventory').click(), '.inventory-table tbody tr'),
      await step(traffic, page, () => section(page, 'Invoices').click(), '.inv-table tbody tr'),
    ];
    const cell = (one: (typeof steps)[number]) => `${one.ms} ms, ${MiB(one.bytes)} MiB in ${one.requests}`;
    lines.push(`| ${run} | ${steps.map(cell).join(' | ')} | ${MiB(steps.reduce((sum, one) => sum + one.bytes, 0))} MiB |`);
    await page.close();
  }
  console.log(lines.join('\n'));
});
