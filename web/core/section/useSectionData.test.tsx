import { act, renderHook, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { useSectionData } from './useSectionData';

/** A load whose answers the test hands out, in any order. */
function controlledLoads() {
  const pending: { resolve: (rows: string[]) => void; reject: (failure: Error) => void }[] = [];
  const load = vi.fn(() => new Promise<string[]>((resolve, reject) => pending.push({ resolve, reject })));
  return { load, pending };
}

const errorText = (failure: unknown) => `Could not load: ${(failure as Error).message}`;

function renderData(load: () => Promise<string[]>) {
  return renderHook(({ load }) => useSectionData({ load, empty: [] as string[], errorText }), { initialProps: { load } });
}

describe('useSectionData', () => {
  it.each([
    { title: 'an answer', settle: (p: ReturnType<typeof controlledLoads>['pending'][0]) => p.resolve(['a']), status: 'ready', data: ['a'], error: null },
    { title: 'a failure', settle: (p: ReturnType<typeof controlledLoads>['pending'][0]) => p.reject(new Error('offline')), status: 'error', data: [], error: 'Could not load: offline' },
  ])('loads on opening and shows $title', async ({ settle, status, data, error }) => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    expect(result.current.status).toBe('loading');
    expect(result.current.data).toEqual([]);
    await act(async () => settle(pending[0]));
    expect(result.current).toMatchObject({ status, data, error });
    expect(load).toHaveBeenCalledTimes(1);
  });

  it.each([
    { title: 'the newest answer, the answers coming in order', order: [0, 1] },
    { title: 'the newest answer, the earlier one coming back late', order: [1, 0] },
  ])('of two reloads under way keeps $title', async ({ order }) => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    await act(async () => pending[0].resolve(['opened']));
    act(() => void result.current.refresh());
    act(() => void result.current.refresh());
    const answers = [['first'], ['second']];
    for (const index of order) await act(async () => pending[index + 1].resolve(answers[index]));
    expect(result.current.data).toEqual(['second']);
    expect(result.current.status).toBe('ready');
  });

  it('drops a late failure of an earlier reload', async () => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    await act(async () => pending[0].resolve(['opened']));
    act(() => void result.current.refresh());
    act(() => void result.current.refresh());
    await act(async () => pending[2].resolve(['fresh']));
    await act(async () => pending[1].reject(new Error('timeout')));
    expect(result.current).toMatchObject({ status: 'ready', data: ['fresh'], error: null });
  });

  it('reloads after a write, keeps the rows meanwhile, and answers what the write answered', async () => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    await act(async () => pending[0].resolve(['a']));
    let answered: Promise<string> | undefined;
    act(() => {
      answered = result.current.afterWrite(Promise.resolve('saved'));
    });
    await waitFor(() => expect(load).toHaveBeenCalledTimes(2));
    expect(result.current).toMatchObject({ status: 'ready', data: ['a'] });
    await act(async () => pending[1].resolve(['a', 'b']));
    await expect(answered).resolves.toBe('saved');
    expect(result.current.data).toEqual(['a', 'b']);
  });

  it('does not reload after a write that failed', async () => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    await act(async () => pending[0].resolve(['a']));
    await act(async () => expect(result.current.afterWrite(Promise.reject(new Error('stale')))).rejects.toThrow('stale'));
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('starts over, empty, for a new load and drops what the old one answers late', async () => {
    const first = controlledLoads();
    const second = controlledLoads();
    const { result, rerender } = renderData(first.load);
    await act(async () => first.pending[0].resolve(['store 1']));
    act(() => void result.current.refresh());
    rerender({ load: second.load });
    expect(result.current).toMatchObject({ status: 'loading', data: [] });
    await act(async () => first.pending[1].resolve(['store 1, late']));
    expect(result.current).toMatchObject({ status: 'loading', data: [] });
    await act(async () => second.pending[0].resolve(['store 2']));
    expect(result.current).toMatchObject({ status: 'ready', data: ['store 2'] });
  });

  it('words a failure afresh at each render, so its text follows the language shown', async () => {
    const { load, pending } = controlledLoads();
    const { result, rerender } = renderHook(({ words }) => useSectionData({ load, empty: [] as string[], errorText: (failure) => `${words} ${(failure as Error).message}` }), {
      initialProps: { words: 'Could not load:' },
    });
    await act(async () => pending[0].reject(new Error('offline')));
    expect(result.current.error).toBe('Could not load: offline');
    rerender({ words: 'No se pudo cargar:' });
    expect(result.current.error).toBe('No se pudo cargar: offline');
  });

  it.each([
    { title: 'a reload', read: (data: { refresh: () => Promise<void> }) => void data.refresh() },
    { title: 'a reload after a write', read: (data: { afterWrite: (write: Promise<string>) => Promise<string> }) => void data.afterWrite(Promise.resolve('saved')) },
  ])('is reading during $title, the rows staying on screen', async ({ read }) => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    expect(result.current.reading).toBe(true);
    await act(async () => pending[0].resolve(['a']));
    expect(result.current.reading).toBe(false);
    act(() => read(result.current));
    await waitFor(() => expect(result.current.reading).toBe(true));
    expect(result.current).toMatchObject({ status: 'ready', data: ['a'] });
    await act(async () => pending[1].resolve(['a', 'b']));
    expect(result.current).toMatchObject({ status: 'ready', data: ['a', 'b'], reading: false });
  });

  it('reads a new query with the rows kept, and drops what the earlier query answers late', async () => {
    const pending = new Map<number, (rows: string[]) => void>();
    const load = vi.fn((page: number) => new Promise<string[]>((resolve) => pending.set(page, resolve)));
    const { result, rerender } = renderHook(({ page }) => useSectionData({ load, query: page, empty: [] as string[], errorText }), { initialProps: { page: 1 } });
    await act(async () => pending.get(1)!(['page 1']));
    rerender({ page: 2 });
    rerender({ page: 3 });
    expect(load.mock.calls.map(([page]) => page)).toEqual([1, 2, 3]);
    expect(result.current).toMatchObject({ status: 'ready', data: ['page 1'], reading: true });
    await act(async () => pending.get(3)!(['page 3']));
    await act(async () => pending.get(2)!(['page 2, late']));
    expect(result.current).toMatchObject({ status: 'ready', data: ['page 3'], reading: false });
  });

  it('puts a change in place without reading again', async () => {
    const { load, pending } = controlledLoads();
    const { result } = renderData(load);
    await act(async () => pending[0].resolve(['b', 'a']));
    act(() => result.current.update((rows) => ['c', ...rows.filter((row) => row !== 'a')]));
    expect(result.current).toMatchObject({ status: 'ready', data: ['c', 'b'], reading: false });
    expect(load).toHaveBeenCalledTimes(1);
  });
});
