// Page scripts shared by the Chromium and the host benchmark of a big list answer: the first records the
// request the app makes for a list, the second sends it again and times it until its JSON is parsed.

/** Keeps the address and headers of the first request whose address matches `pattern`. */
export function RECORD_LIST_REQUEST(pattern) {
  const wanted = new RegExp(pattern);
  const pageFetch = globalThis.fetch;
  globalThis.fetch = (input, init) => {
    const url = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
    if (!window.__qmhListRequest && wanted.test(url)) window.__qmhListRequest = { url, headers: [...new Headers(init?.headers ?? (input instanceof Request ? input.headers : undefined))] };
    return pageFetch(input, init);
  };
}

/** Sends the recorded request `runs` times: milliseconds to the head, to the whole body and to parsed JSON, and the body's size. */
export async function TIME_LIST_ANSWER(runs, done) {
  try {
    const { url, headers } = window.__qmhListRequest;
    const figures = [];
    for (let run = 0; run < runs; run += 1) {
      const start = performance.now();
      const response = await fetch(url, { headers });
      const head = performance.now() - start;
      const text = await response.text();
      const body = performance.now() - start;
      JSON.parse(text);
      figures.push({ head, body, parsed: performance.now() - start, chars: text.length, encoding: response.headers.get('Content-Encoding') });
    }
    done({ figures, url });
  } catch (error) {
    done({ error: String(error) });
  }
}
