export interface FakeHostScript {
  /** Answers by name; a name listed in neither map rejects as the host does. */
  results?: Record<string, unknown>;
  /** Rejection texts by name. */
  errors?: Record<string, string>;
  /** Answers `plugin:path|join` with its parts joined by "/", so every joined file keeps its own name. */
  joinPaths?: boolean;
  /** Performs the host HTTP client's calls with the page's own fetch, so a page in the fake host still reaches its services. */
  passHttp?: boolean;
}

/**
 * For Playwright's `page.addInitScript(fakeHostInitScript, script)`: gives the page a host global
 * before its scripts run and records every call in `window.__QMH_FAKE_HOST_CALLS__`. The session token calls are
 * always answered, from a store of the fake's own, since every page inside a host keeps its session there.
 * It is serialised into the page, so it must not refer to anything outside itself.
 */
export function fakeHostInitScript(script: FakeHostScript): void {
  const results = script.results ?? {};
  const errors = script.errors ?? {};
  const calls: Array<{ name: string; args: unknown }> = [];
  const pageFetch = window.fetch.bind(window);
  const transfers = new Map<number, { request: { method: string; url: string; headers: Array<[string, string]>; body: string | null }; reader?: ReadableStreamDefaultReader<Uint8Array> }>();
  const passHttp = async (name: string, args: Record<string, unknown>): Promise<unknown> => {
    if (name === 'plugin:http|fetch') {
      const rid = transfers.size + 1;
      transfers.set(rid, { request: args as never });
      return { rid };
    }
    const transfer = transfers.get(args.rid as number);
    if (!transfer) return null;
    if (name === 'plugin:http|fetch_send') {
      const { method, url, headers, body } = transfer.request;
      const bytes = body === null ? undefined : Uint8Array.from(atob(body), (c) => c.charCodeAt(0));
      const response = await pageFetch(url, { method, headers, body: bytes });
      transfer.reader = response.body?.getReader();
      return { status: response.status, statusText: response.statusText, url: response.url, headers: [...response.headers] };
    }
    if (name === 'plugin:http|fetch_read_body') {
      const chunk = transfer.reader ? await transfer.reader.read() : { done: true as const, value: undefined };
      if (chunk.done) return { data: '', done: true };
      let text = '';
      for (const byte of chunk.value) text += String.fromCharCode(byte);
      return { data: btoa(text), done: false };
    }
    return null;
  };
  // The host's token store, kept across the page's reloads as the host's file keeps it across starts.
  const SESSION_KEY = '__qmh_fake_host_session';
  const sessionTokens = (): Record<string, string> => JSON.parse(sessionStorage.getItem(SESSION_KEY) ?? '{}');
  const session = (name: string, args: { name: string; value?: string }): unknown => {
    const tokens = sessionTokens();
    if (name === 'plugin:session|get_token') return tokens[args.name] ?? null;
    if (name === 'plugin:session|set_token') tokens[args.name] = String(args.value);
    else delete tokens[args.name];
    sessionStorage.setItem(SESSION_KEY, JSON.stringify(tokens));
    return null;
  };
  Object.defineProperty(window, '__QMH_FAKE_HOST_CALLS__', { value: calls });
  const host = Object.freeze({
    invoke(name: string, args?: object): Promise<unknown> {
      calls.push({ name, args: args === undefined ? undefined : JSON.parse(JSON.stringify(args)) });
      if (Object.prototype.hasOwnProperty.call(errors, name)) return Promise.reject(errors[name]);
      if (script.passHttp && name.startsWith('plugin:http|')) return passHttp(name, (args ?? {}) as Record<string, unknown>);
      if (name.startsWith('plugin:session|')) return Promise.resolve(session(name, args as { name: string; value?: string }));
      if (script.joinPaths && name === 'plugin:path|join') return Promise.resolve((args as { paths: string[] }).paths.join('/'));
      if (Object.prototype.hasOwnProperty.call(results, name)) return Promise.resolve(results[name]);
      return Promise.reject(`Command ${name} not found`);
    },
  });
  Object.defineProperty(window, '__QMH_HOST__', { value: host });
}
