import type { QueryClient } from '@tanstack/react-query';
import { act, render, waitFor } from '@testing-library/react';
import { useContext } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SectionData } from '../section/SectionData';
import { useSectionData } from '../section/useSectionData';
import { StoreContext, type StoreContextValue } from '../session/storeContextValue';
import { SessionDataContext } from './SessionDataContext';
import { SessionDataProvider } from './SessionDataProvider';
import { LIST_CHECKED_FOR_MS } from './sessionQueryClient';
import { useSharedLists, type SharedLists } from './useSharedLists';

type Row = { id: string; total: number };
const ROWS: Record<string, Row[]> = { a: [{ id: '1', total: 10 }], b: [{ id: '9', total: 90 }] };

/** A shared list whose reads the test counts, answering the rows of the store it is read for. */
function countedList(name: string) {
  const reads: string[] = [];
  return { name, reads, load: (store: string) => async () => (reads.push(store), ROWS[store]) };
}
type CountedList = ReturnType<typeof countedList>;

/** What each reader last showed, by the name the test gave it. */
const seen = new Map<string, SectionData<Row[]>>();
let lists: SharedLists;

function Reader({ id, list, store }: { id: string; list: CountedList; store: string }) {
  const data = useSectionData({ load: list.load(store), empty: [] as Row[], errorText: () => 'failed', share: list.name });
  seen.set(id, data);
  return null;
}

function Writer() {
  lists = useSharedLists();
  return null;
}

/** The suite at a store, with the readers open: sections and dialogs reading the session's lists. */
function suite(store: string, readers: Record<string, CountedList>) {
  return (
    <StoreContext.Provider value={{ currentStore: { id: store } } as StoreContextValue}>
      <SessionDataProvider>
        <Writer />
        {Object.entries(readers).map(([id, list]) => (
          <Reader key={id} id={id} list={list} store={store} />
        ))}
      </SessionDataProvider>
    </StoreContext.Provider>
  );
}

const ready = (id: string) => waitFor(() => expect(seen.get(id)?.status).toBe('ready'));

afterEach(() => {
  seen.clear();
  vi.restoreAllMocks();
});

describe('the session data', () => {
  it('makes one request for two readers of a list, the second opening while the first read is under way', async () => {
    const invoices = countedList('invoices');
    const { rerender } = render(suite('a', { section: invoices }));
    rerender(suite('a', { section: invoices, dialog: invoices }));
    await ready('dialog');
    expect(seen.get('dialog')!.data).toBe(seen.get('section')!.data);
    expect(invoices.reads).toEqual(['a']);
  });

  it('puts what a write answered into every reader of the list it changed, without reading the list again', async () => {
    const invoices = countedList('invoices');
    render(suite('a', { section: invoices, dialog: invoices }));
    await ready('section');
    act(() => lists.change<Row[]>('invoices', (rows) => rows.map((row) => (row.id === '1' ? { ...row, total: 4 } : row))));
    for (const reader of ['section', 'dialog']) expect(seen.get(reader)!.data).toEqual([{ id: '1', total: 4 }]);
    expect(invoices.reads).toEqual(['a']);
  });

  it('drops the last store’s lists on a store switch: the new store shows none of them, and coming back reads again', async () => {
    const invoices = countedList('invoices');
    const { rerender } = render(suite('a', { section: invoices }));
    await ready('section');
    for (const store of ['b', 'a']) {
      rerender(suite(store, { section: invoices }));
      expect(seen.get('section')).toMatchObject({ status: 'loading', data: [] });
      await ready('section');
      expect(seen.get('section')!.data).toEqual(ROWS[store]);
    }
    expect(invoices.reads).toEqual(['a', 'b', 'a']);
  });

  it.each([
    { title: 'a fresh list is not read again', meanwhile: () => {}, reads: ['a'] },
    { title: 'a list older than the limit is read again', meanwhile: () => moveClock(LIST_CHECKED_FOR_MS + 1), reads: ['a', 'a'] },
    { title: 'a list is read again after a write elsewhere', meanwhile: () => void seen.get('other')!.afterWrite(Promise.resolve()), reads: ['a', 'a'] },
  ])('on the next opening of a section, $title, its rows showing at once', async ({ meanwhile, reads }) => {
    const returns = countedList('returns');
    const other = countedList('waivers');
    const { rerender } = render(suite('a', { section: returns, other }));
    await ready('section');
    await ready('other');
    rerender(suite('a', { other }));
    seen.delete('section');
    await act(async () => meanwhile());
    rerender(suite('a', { section: returns, other }));
    expect(seen.get('section')).toMatchObject({ status: 'ready', data: ROWS.a });
    await waitFor(() => expect(returns.reads).toEqual(reads));
    await waitFor(() => expect(seen.get('section')!.reading).toBe(false));
  });

  it('leaves nothing cached after signing out', async () => {
    let client: QueryClient | null = null;
    function Probe() {
      client = useContext(SessionDataContext);
      return null;
    }
    const invoices = countedList('invoices');
    const signedIn = render(
      <StoreContext.Provider value={{ currentStore: { id: 'a' } } as StoreContextValue}>
        <SessionDataProvider>
          <Probe />
          <Reader id="section" list={invoices} store="a" />
        </SessionDataProvider>
      </StoreContext.Provider>,
    );
    await ready('section');
    const cache = client!.getQueryCache();
    expect(cache.getAll()).not.toHaveLength(0);
    signedIn.unmount();
    expect(cache.getAll()).toHaveLength(0);
  });
});

function moveClock(by: number) {
  const now = Date.now();
  vi.spyOn(Date, 'now').mockReturnValue(now + by);
}
