// Inside the real host, with the 10,000-product seed in the older shape: the
// time from opening a page of the older list until its cards show, and until
// every picture of that page's products shows, fetched through the host's HTTP
// client as the picture widget does it. Prints medians; asserts nothing about speed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, reachLauncher, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const RUNS = 5;
const PAGES = [
  { name: 'first page (1)', page: 1, from: 2, open: 'Prev', back: 'Next' },
  { name: 'middle page (101)', page: 101, from: 100, open: 'Next', back: 'Prev' },
  { name: 'last page (201)', page: 201, from: 200, open: 'Next', back: 'Prev' },
];

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Keeps the body of the latest list answer, whose products name their pictures.
function RECORD_LIST_ANSWERS() {
  const pageFetch = globalThis.fetch;
  globalThis.fetch = async (input, init) => {
    const response = await pageFetch(input, init);
    const url = typeof input === 'string' ? input : input.url;
    if (/\/api\/v1\/products\?/.test(url)) void response.clone().json().then((body) => (window.__qmhListAnswer = body));
    return response;
  };
}

// Clicks the pager's `action` and waits for `page` with its cards; then, when
// asked, fetches and decodes every picture of the page's products at once.
async function OPEN_PAGE(action, page, withPictures, done) {
  const waitFor = async (check) => {
    while (!check()) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  const pictureShown = async (src) => {
    const response = await fetch(src);
    if (!response.ok) throw new Error(`${src}: HTTP ${response.status}`);
    const blob = new Blob([await response.arrayBuffer()], { type: response.headers.get('Content-Type') || 'image/jpeg' });
    const dataUrl = await new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.onerror = () => reject(reader.error);
      reader.readAsDataURL(blob);
    });
    const image = new Image();
    image.src = dataUrl;
    await image.decode();
  };
  try {
    window.__qmhListAnswer = undefined;
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === action && !b.disabled);
    const start = performance.now();
    button.click();
    const onPage = () => [...document.querySelectorAll('span, p, div')].some((e) => e.childElementCount === 0 && e.textContent.trim() === `Page ${page}`);
    const shown = () => {
      const cards = document.querySelectorAll('article');
      const { products } = window.__qmhListAnswer;
      return cards.length === products.length && cards[0]?.getAttribute('aria-label') === products[0]?.name;
    };
    await waitFor(() => window.__qmhListAnswer && onPage() && shown());
    const cards = performance.now() - start;
    const urls = window.__qmhListAnswer.products.map((product) => product.image_urls?.[0]).filter(Boolean);
    if (withPictures) await Promise.all(urls.map(pictureShown));
    done({ cards, pictures: performance.now() - start, count: urls.length, products: window.__qmhListAnswer.products.length });
  } catch (error) {
    done({ error: String(error) });
  }
}

async function openPage(session, action, page, withPictures = false) {
  const result = await session.executeAsyncScript(`(${OPEN_PAGE})(...arguments)`, action, page, withPictures);
  assert.equal(result.error, undefined, result.error);
  return result;
}

test('the pictures of the first, a middle and the last page of the older list show inside the host', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: 120000 });
    await withPicture(session, 'classic-pictures', async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      const reset = await session.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         fetch('${API}/__test__/reset', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"seed":"large"}' })
           .then((response) => done(response.status), (error) => done(String(error)));`,
      );
      assert.equal(reset, 200);
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript(`(${RECORD_LIST_ANSWERS})()`);
      await session.executeScript('history.pushState(null, "", "/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      await session.wait(async () => (await session.findElements(By.css('article'))).length === 50, 60000, 'the first page');

      let at = 1;
      const lines = ['Older list inside the host, 10,009 products, one picture each, ' + `median of ${RUNS} runs:`];
      for (const { name, page, from, open, back } of PAGES) {
        for (; at < from; at += 1) await openPage(session, 'Next', at + 1);
        for (; at > from; at -= 1) await openPage(session, 'Prev', at - 1);
        const runs = [];
        for (let run = 0; run < RUNS; run += 1) {
          runs.push(await openPage(session, open, page, true));
          await openPage(session, back, from);
        }
        // The nine sample products have no pictures; every bulk one has.
        assert.ok(runs[0].count >= runs[0].products - 9, `the bulk products of ${name} have pictures`);
        const ms = (key) => median(runs.map((run) => run[key])).toFixed(0);
        lines.push(`${name}, ${runs[0].products} products, ${runs[0].count} pictures: cards ${ms('cards')} ms, all pictures shown ${ms('pictures')} ms`);
      }
      console.log(lines.join('\n  '));
    });
  } finally {
    await closeSession(session);
  }
});
