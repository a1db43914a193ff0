export interface FakeHostScript {
  /** Answers by name; a name listed in neither map rejects as the host does. */
  results?: Record<string, unknown>;
  /** Rejection texts by name. */
  errors?: Record<string, string>;
}

/**
 * For Playwright's `page.addInitScript(fakeHostInitScript, script)`: gives the page a host global
 * before its scripts run and records every call in `window.__QMH_FAKE_HOST_CALLS__`.
 * It is serialised into the page, so it must not refer to anything outside itself.
 */
export function fakeHostInitScript(script: FakeHostScript): void {
  const results = script.results ?? {};
  const errors = script.errors ?? {};
  const calls: Array<{ name: string; args: unknown }> = [];
  Object.defineProperty(window, '__QMH_FAKE_HOST_CALLS__', { value: calls });
  const host = Object.freeze({
    invoke(name: string, args?: object): Promise<unknown> {
      calls.push({ name, args: args === undefined ? undefined : JSON.parse(JSON.stringify(args)) });
      if (Object.prototype.hasOwnProperty.call(errors, name)) return Promise.reject(errors[name]);
      if (Object.prototype.hasOwnProperty.call(results, name)) return Promise.resolve(results[name]);
      return Promise.reject(`Command ${name} not found`);
    },
  });
  Object.defineProperty(window, '__QMH_HOST__', { value: host });
}
