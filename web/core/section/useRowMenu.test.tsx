import { act, renderHook } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { useRowMenu } from './useRowMenu';

afterEach(() => {
  document.documentElement.style.removeProperty('zoom');
  vi.restoreAllMocks();
});

function triggerAt(rect: DOMRect) {
  const button = document.createElement('button');
  vi.spyOn(button, 'getBoundingClientRect').mockReturnValue(rect);
  return button;
}

it.each<{ edge: 'left' | 'right' | undefined; zoom: string | null; position: Record<string, number> }>([
  { edge: 'right', zoom: null, position: { top: 234, right: 250 } },
  { edge: 'right', zoom: '1.25', position: { top: 188, right: 200 } },
  { edge: undefined, zoom: null, position: { top: 234, left: 780 } },
])('opens by the $edge edge of its trigger in the page zoom $zoom', ({ edge, zoom, position }) => {
  vi.spyOn(window, 'innerWidth', 'get').mockReturnValue(1280);
  vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(800);
  if (zoom) document.documentElement.style.setProperty('zoom', zoom);
  const { result } = renderHook(() => useRowMenu({ edge }));
  act(() => result.current.toggle('MOV-7', triggerAt(new DOMRect(1000, 200, 30, 30))));
  expect(result.current.menu).toEqual({ row: 'MOV-7', position });
});
