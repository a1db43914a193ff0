import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { bytesToBase64 } from './bytesToBase64';
import { installFakeHost, type FakeHost } from './testing/installFakeHost';

// A registry whose collection the test decides: `collect` runs the clean-up of what was registered for an object.
class ControlledRegistry<Held> {
  static made: Array<ControlledRegistry<unknown>> = [];
  private readonly entries: Array<{ target: object; held: Held; token?: object }> = [];

  constructor(private readonly cleanup: (held: Held) => void) {
    ControlledRegistry.made.push(this as ControlledRegistry<unknown>);
  }

  register(target: object, held: Held, token?: object) {
    this.entries.push({ target, held, token });
  }

  unregister(token: object) {
    const before = this.entries.length;
    this.entries.splice(0, this.entries.length, ...this.entries.filter((entry) => entry.token !== token));
    return this.entries.length !== before;
  }

  collect(target: object) {
    for (const entry of this.entries.filter((one) => one.target === target)) {
      this.entries.splice(this.entries.indexOf(entry), 1);
      this.cleanup(entry.held);
    }
  }

  collectAll() {
    for (const entry of [...this.entries]) this.collect(entry.target);
  }
}

// The engine drops these script objects: it may do so while it still reads the body itself.
const collect = (...targets: Array<object | null>) => {
  for (const registry of ControlledRegistry.made) for (const target of targets) registry.collect(target!);
};
// Nothing can read the body any more: everything behind it goes.
const collectEverything = () => {
  for (const registry of ControlledRegistry.made) registry.collectAll();
};

let fake: FakeHost;
let nativeFetchRequest: typeof import('./nativeFetchRequest').nativeFetchRequest;

beforeEach(async () => {
  vi.stubGlobal('FinalizationRegistry', ControlledRegistry);
  vi.resetModules();
  ({ nativeFetchRequest } = await import('./nativeFetchRequest'));
  const chunks = ['first ', 'second'];
  fake = installFakeHost({
    'plugin:http|fetch': () => ({ rid: 7 }),
    'plugin:http|fetch_send': () => ({ status: 200, statusText: 'OK', url: 'https://api.qmh.localhost:8781/x', headers: [] }),
    'plugin:http|fetch_read_body': () =>
      chunks.length ? { data: bytesToBase64(new TextEncoder().encode(chunks.shift())), done: false } : { data: '', done: true },
    'plugin:http|fetch_cancel_body': () => null,
  });
});

afterEach(() => {
  fake.uninstall();
  ControlledRegistry.made = [];
  vi.unstubAllGlobals();
});

const cancels = () => fake.calls.filter((call) => call.name === 'plugin:http|fetch_cancel_body').map((call) => call.args);

async function readAll(reader: ReadableStreamDefaultReader<Uint8Array>) {
  let text = '';
  for (let part = await reader.read(); !part.done; part = await reader.read()) text += new TextDecoder().decode(part.value);
  return text;
}

describe('the body of an answer inside the host is dropped there', () => {
  it('not while the page reads it through a reader it kept alone, after dropping the Response', async () => {
    const response = await nativeFetchRequest('https://api.qmh.localhost:8781/x');
    const reader = response.body!.getReader();
    collect(response);
    expect(cancels()).toEqual([]);
    expect(await readAll(reader)).toBe('first second');
    expect(cancels()).toEqual([]);
  });

  it('not while the engine reads it whole, with the Response and its stream dropped by the page', async () => {
    const response = await nativeFetchRequest('https://api.qmh.localhost:8781/x');
    const body = response.body;
    const text = response.text();
    collect(response, body);
    expect(await text).toBe('first second');
    expect(cancels()).toEqual([]);
  });

  it.each<{ title: string; use: (response: Response) => Promise<unknown>; dropped: number }>([
    { title: 'read to its end', use: (response) => response.text(), dropped: 0 },
    { title: 'cancelled by the page', use: (response) => response.body!.cancel(), dropped: 1 },
  ])('not again once the body was $title', async ({ use, dropped }) => {
    const response = await nativeFetchRequest('https://api.qmh.localhost:8781/x');
    const body = response.body;
    await use(response);
    collect(response, body);
    collectEverything();
    expect(cancels()).toHaveLength(dropped);
  });

  it('when the page drops the answer unread', async () => {
    const response = await nativeFetchRequest('https://api.qmh.localhost:8781/x');
    collect(response, response.body);
    collectEverything();
    expect(cancels()).toEqual([{ rid: 7 }]);
  });
});
