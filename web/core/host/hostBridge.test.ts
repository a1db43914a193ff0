import { afterEach, describe, expect, it } from 'vitest';
import { invoke, isDesktopHost } from './hostBridge';
import { installFakeHost, type FakeHost, type FakeHostHandler } from './testing/installFakeHost';

let fake: FakeHost | undefined;
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
});

describe('outside the desktop host', () => {
  it('is not the desktop host', () => {
    expect(isDesktopHost()).toBe(false);
  });

  it('rejects every invocation with an error naming the command', async () => {
    await expect(invoke('print_labels', { paths: [] })).rejects.toThrow(/print_labels/);
  });
});

describe('inside the desktop host', () => {
  it.each([
    { name: 'print_labels', args: { paths: ['/t/a.png'] }, answer: { printed: 1, total: 1, errors: [] } },
    { name: 'save_csv_to_downloads', args: { filename: 'r.csv', contents: 'a,b' }, answer: { savedPath: '/d/r.csv' } },
    { name: 'print_pdf', args: { path: '/t/x.pdf' }, answer: null },
  ])('passes $name and its arguments through and resolves with the answer', async ({ name, args, answer }) => {
    fake = installFakeHost({ [name]: () => answer });
    expect(isDesktopHost()).toBe(true);
    await expect(invoke(name, args)).resolves.toEqual(answer);
    expect(fake.calls).toEqual([{ name, args }]);
  });

  it.each([
    { title: 'an unknown command', handlers: {}, expected: 'Command print_label not found' },
    {
      title: 'a handler that fails with a text',
      handlers: { print_label: () => { throw 'invalid args `paths` for command `print_labels`'; } },
      expected: 'invalid args `paths` for command `print_labels`',
    },
    {
      title: 'a handler that fails with an error',
      handlers: { print_label: () => { throw new Error('No label files provided'); } },
      expected: 'No label files provided',
    },
  ] as Array<{ title: string; handlers: Record<string, FakeHostHandler>; expected: string }>)('rejects with the plain host text for $title', async ({ handlers, expected }) => {
    fake = installFakeHost(handlers);
    await expect(invoke('print_label', {})).rejects.toBe(expected);
  });

  it('gives the page a global it cannot change', () => {
    fake = installFakeHost({});
    const host = window.__QMH_HOST__!;
    expect(Object.isFrozen(host)).toBe(true);
    expect(() => {
      (window as { __QMH_HOST__?: unknown }).__QMH_HOST__ = {};
    }).toThrow();
  });
});
