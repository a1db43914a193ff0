import { afterEach, expect, it, vi } from 'vitest';
import { zoomAwareRect } from './zoomAwareRect';

afterEach(() => {
  document.documentElement.style.removeProperty('zoom');
  vi.restoreAllMocks();
});

function element(top: number, left: number) {
  const el = document.createElement('div');
  vi.spyOn(el, 'getBoundingClientRect').mockReturnValue(new DOMRect(left, top, 100, 50));
  return el;
}

it.each<{ zoom: string | null; top: number; left: number; height: number; viewportHeight: number }>([
  { zoom: '1.25', top: 200, left: 80, height: 40, viewportHeight: 800 },
  { zoom: '0.8', top: 312.5, left: 125, height: 62.5, viewportHeight: 1250 },
  { zoom: null, top: 250, left: 100, height: 50, viewportHeight: 1000 },
  { zoom: '0', top: 250, left: 100, height: 50, viewportHeight: 1000 },
])('divides by the document zoom $zoom', ({ zoom, top, left, height, viewportHeight }) => {
  vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(1000);
  if (zoom !== null) document.documentElement.style.setProperty('zoom', zoom);
  expect(zoomAwareRect(element(250, 100))).toMatchObject({ top, left, height, viewportHeight });
});
