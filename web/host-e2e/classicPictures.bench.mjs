// Inside the real host, with the 10,000-product seed in the older shape: the
// time from opening a page of the older list until its cards show, and until
// every picture of that page's products shows, fetched through the host's HTTP
// client as the picture widget does it. Prints medians; asserts nothing about speed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { median } from './benchRun.mjs';
import { closeSession, openHostSession, reachLauncher, resetStandIn, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const RUNS = 3;
const PAGES = [
  { name: 'first page (1)', page: 1 },
  { name: 'middle page (101)', page: 101 },
  { name: 'last page (201)', page: 201 },
];

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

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

// Walks the pager from page 1 to the last measured page in one script, so no
// WebDriver round trip sits between pages. Each measured page is left and
// opened again `runs` times; a run times the click until the page's cards
// show, and until every picture of its products has fired its load event.
async function WALK(pages, runs, done) {
  const button = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === label);
  const pager = () => button('Prev').parentElement.querySelector('span');
  const shownPage = (page) => {
    const answer = window.__qmhListAnswer;
    if (!answer || pager().textContent.trim() !== `Page ${page}`) return false;
    // Both buttons are disabled while a page loads; once it shows, Next is only disabled on the last page.
    if (button('Next').disabled !== (answer.last_evaluated_key == null)) return false;
    const cards = document.querySelectorAll('article');
    return cards.length === answer.products.length && cards[0]?.getAttribute('aria-label') === answer.products[0]?.name;
  };
  const whenShown = (page) =>
    new Promise((resolve) => {
      if (shownPage(page)) return resolve();
      const observer = new MutationObserver(() => {
        if (!shownPage(page)) return;
        observer.disconnect();
        resolve();
      });
      observer.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true, attributeFilter: ['disabled'] });
    });
  const pictureLoaded = async (src) => {
    const response = await fetch(src);
    if (!response.ok) throw new Error(`${src}: HTTP ${response.status}`);
    const blob = new Blob([await response.arrayBuffer()], { type: response.headers.get('Content-Type') || 'image/jpeg' });
    const dataUrl = await new Promise((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.onerror = () => reject(reader.error);
      reader.readAsDataURL(blob);
    });
    await new Promise((resolve, reject) => {
      const image = new Image();
      image.addEventListener('load', resolve, { once: true });
      image.addEventListener('error', () => reject(new Error(`${src} does not decode`)), { once: true });
      image.src = dataUrl;
    });
  };
  const open = async (label, page) => {
    window.__qmhListAnswer = undefined;
    button(label).click();
    await whenShown(page);
  };
  const measure = async (label, page) => {
    const start = performance.now();
    await open(label, page);
    const cards = performance.now() - start;
    const { products } = window.__qmhListAnswer;
    const urls = products.map((product) => product.image_urls?.[0]).filter(Boolean);
    await Promise.all(urls.map(pictureLoaded));
    return { cards, pictures: performance.now() - start, count: urls.length, products: products.length };
  };
  try {
    const figures = {};
    let at = 1;
    for (const page of pages) {
      while (at < page) await open('Next', (at += 1));
      // The first page is reached back from the second one.
      const [leave, come] = page === 1 ? ['Next', 'Prev'] : ['Prev', 'Next'];
      figures[page] = [];
      for (let run = 0; run < runs; run += 1) {
        await open(leave, page === 1 ? 2 : page - 1);
        figures[page].push(await measure(come, page));
      }
    }
    done({ figures });
  } catch (error) {
    done({ error: String(error) });
  }
}

test('the pictures of the first, a middle and the last page of the older list show inside the host', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: 280000 });
    await withPicture(session, 'classic-pictures', async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      await resetStandIn(session, API, { seed: 'large' });
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript(`(${RECORD_LIST_ANSWERS})()`);
      await session.executeScript('history.pushState(null, "", "/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      await session.wait(async () => (await session.findElements(By.css('article'))).length === 50, 60000, 'the first page');

      const pages = PAGES.map(({ page }) => page);
      const result = await session.executeAsyncScript(`(${WALK})(...arguments)`, pages, RUNS);
      assert.equal(result.error, undefined, result.error);
      const lines = [`Older list inside the host, 10,009 products, one picture each, median of ${RUNS} runs:`];
      for (const { name, page } of PAGES) {
        const runs = result.figures[page];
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
