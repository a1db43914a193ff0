import { fireEvent, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useOutsideDismiss } from './useOutsideDismiss';

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));

function popover(closeOnScroll: boolean) {
  const inside = document.body.appendChild(document.createElement('div'));
  const outside = document.body.appendChild(document.createElement('div'));
  const dismiss = vi.fn();
  renderHook(() => useOutsideDismiss({ current: inside }, true, dismiss, { closeOnScroll }));
  return { inside, outside, dismiss };
}

afterEach(() => document.body.replaceChildren());

describe('useOutsideDismiss', () => {
  it.each<{ what: string; closeOnScroll: boolean; send: (inside: Element, outside: Element) => void; dismissed: boolean }>([
    { what: 'a press outside', closeOnScroll: false, send: (_inside, outside) => fireEvent.mouseDown(outside), dismissed: true },
    { what: 'a press inside', closeOnScroll: false, send: (inside) => fireEvent.mouseDown(inside), dismissed: false },
    { what: 'Escape', closeOnScroll: false, send: () => fireEvent.keyDown(document, { key: 'Escape' }), dismissed: true },
    { what: 'a scroll outside', closeOnScroll: true, send: (_inside, outside) => fireEvent.scroll(outside), dismissed: true },
    { what: 'a scroll inside', closeOnScroll: true, send: (inside) => fireEvent.scroll(inside), dismissed: false },
    { what: 'a resize', closeOnScroll: true, send: () => fireEvent(window, new Event('resize')), dismissed: true },
    { what: 'a scroll outside, when scrolls are not asked for', closeOnScroll: false, send: (_inside, outside) => fireEvent.scroll(outside), dismissed: false },
  ])('$what, a frame after opening, dismisses: $dismissed', async ({ closeOnScroll, send, dismissed }) => {
    const { inside, outside, dismiss } = popover(closeOnScroll);
    await nextFrame();
    send(inside, outside);
    expect(dismiss).toHaveBeenCalledTimes(dismissed ? 1 : 0);
  });

  it('lets the event of a scroll begun before opening pass, and closes on the next one', async () => {
    const { outside, dismiss } = popover(true);
    fireEvent.scroll(outside);
    expect(dismiss).not.toHaveBeenCalled();
    await nextFrame();
    fireEvent.scroll(outside);
    expect(dismiss).toHaveBeenCalledTimes(1);
  });
});
