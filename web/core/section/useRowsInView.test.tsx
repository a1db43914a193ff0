import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SectionColumn } from './SectionColumn';
import { SectionTable } from './SectionTable';
import { ROWS_PER_WINDOW, firstWindow } from './useRowsInView';

interface Item {
  id: string;
}

const items = (count: number): Item[] => Array.from({ length: count }, (_, index) => ({ id: `item-${index}` }));
const COLUMNS: SectionColumn<Item>[] = [{ key: 'id', header: 'Id', cell: (item) => item.id }];
const bodyRows = () => screen.getAllByRole('row').length - 1;
/** Past the frame the first rows were painted in, and what it set off. */
const afterFirstFrame = () => act(() => new Promise((done) => setTimeout(done, 50)));

/** Stands in for the browser's observer: the test says when the observed end is near the screen. */
class EndObserver {
  static live: EndObserver[] = [];
  constructor(private readonly report: IntersectionObserverCallback) {}
  observe() {
    EndObserver.live.push(this);
  }
  disconnect() {
    EndObserver.live = EndObserver.live.filter((observer) => observer !== this);
  }
  static near(isIntersecting: boolean) {
    for (const observer of [...EndObserver.live]) observer.report([{ isIntersecting } as IntersectionObserverEntry], observer as unknown as IntersectionObserver);
  }
}

describe('a long section table draws its rows as they come into view', () => {
  beforeEach(() => vi.stubGlobal('IntersectionObserver', EndObserver));
  afterEach(() => {
    vi.unstubAllGlobals();
    EndObserver.live = [];
  });

  it.each([
    ['a list the window holds', 12],
    ['a list of one window', ROWS_PER_WINDOW],
    ['a list longer than two windows', ROWS_PER_WINDOW * 2 + 7],
  ])('%s: what the window shows, the whole first window after that frame, one more each time the end nears, never past the list', async (_, total) => {
    render(<SectionTable className="kit-table" rows={items(total)} columns={COLUMNS} rowKey={(item) => item.id} />);
    expect(bodyRows()).toBe(Math.min(firstWindow(), total));
    await afterFirstFrame();
    for (let drawn = Math.min(ROWS_PER_WINDOW, total); drawn < total; drawn = Math.min(total, drawn + ROWS_PER_WINDOW)) {
      expect(bodyRows()).toBe(drawn);
      act(() => EndObserver.near(true));
    }
    expect(bodyRows()).toBe(total);
    expect(EndObserver.live).toHaveLength(0);
  });

  it('draws nothing past the first window while the end is far from the screen', async () => {
    render(<SectionTable className="kit-table" rows={items(ROWS_PER_WINDOW * 3)} columns={COLUMNS} rowKey={(item) => item.id} />);
    await afterFirstFrame();
    act(() => EndObserver.near(false));
    expect(bodyRows()).toBe(ROWS_PER_WINDOW);
  });

  it.each([
    ['a laptop', 800],
    ['a tall monitor', 2160],
  ])('draws first at least the rows that fill %s', (_, height) => {
    vi.stubGlobal('innerHeight', height);
    render(<SectionTable className="kit-table" rows={items(ROWS_PER_WINDOW * 3)} columns={COLUMNS} rowKey={(item) => item.id} />);
    expect(bodyRows() * 40).toBeGreaterThanOrEqual(Math.min(height, ROWS_PER_WINDOW * 40));
    expect(bodyRows()).toBeLessThanOrEqual(ROWS_PER_WINDOW);
  });

  it('keeps the rows already drawn when the list changes under them, and shows the changed rows', async () => {
    const { rerender } = render(<SectionTable className="kit-table" rows={items(ROWS_PER_WINDOW * 3)} columns={COLUMNS} rowKey={(item) => item.id} />);
    await afterFirstFrame();
    act(() => EndObserver.near(true));
    const changed = [{ id: 'new-first' }, ...items(ROWS_PER_WINDOW * 3)];
    rerender(<SectionTable className="kit-table" rows={changed} columns={COLUMNS} rowKey={(item) => item.id} />);
    expect(bodyRows()).toBe(ROWS_PER_WINDOW * 2);
    expect(screen.getAllByRole('row')[1].textContent).toBe('new-first');
  });
});

describe('without an observer', () => {
  it('draws every row', () => {
    vi.stubGlobal('IntersectionObserver', undefined);
    render(<SectionTable className="kit-table" rows={items(ROWS_PER_WINDOW * 2)} columns={COLUMNS} rowKey={(item) => item.id} />);
    expect(bodyRows()).toBe(ROWS_PER_WINDOW * 2);
    vi.unstubAllGlobals();
  });
});
