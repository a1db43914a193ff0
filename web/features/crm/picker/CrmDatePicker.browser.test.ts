import { createElement, Fragment } from 'react';
import { flushSync } from 'react-dom';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { CrmDatePicker } from './CrmDatePicker';
import '../../../styles/crm/crm.css';

// Real layout and the module's own sheet: where the popover lands, and that it keeps the dark theme outside the CRM root.
let root: Root | null = null;
afterEach(() => {
  root?.unmount();
  root = null;
  document.body.innerHTML = '';
});

function mountFormNearBottom(onDismiss: () => void) {
  const host = document.body.appendChild(document.createElement('div'));
  root = createRoot(host);
  flushSync(() =>
    root!.render(
      createElement(
        'div',
        { className: 'crm-module theme-dark' },
        createElement(
          ModalDialog,
          {
            labelledBy: 'form-title',
            overlayClassName: 'crm-modal-backdrop',
            className: 'crm-modal',
            onDismiss,
            children: createElement(
              Fragment,
              null,
              createElement('h2', { id: 'form-title' }, 'New deal'),
              createElement(
                'div',
                { style: { position: 'fixed', left: 40, bottom: 200 - 38, width: 240 } },
                createElement(CrmDatePicker, { name: 'expectedClose', defaultValue: '2026-04-09', 'aria-label': 'Expected close' }),
              ),
            ),
          },
        ),
      ),
    ),
  );
  return document.querySelector<HTMLButtonElement>('.crm-dp-trigger')!;
}

const popover = () => document.querySelector<HTMLElement>('[role="dialog"][aria-label="Choose date"]');
const press = (target: Element, key: string) => target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));

describe('the CRM date picker in a browser', () => {
  it('opens upward near the bottom, in the dark colours, and Escape closes only the picker', async () => {
    const onDismiss = vi.fn();
    const trigger = mountFormNearBottom(onDismiss);
    const triggerTop = trigger.getBoundingClientRect().top;
    expect(window.innerHeight - triggerTop).toBeCloseTo(200, 0);

    trigger.click();
    await vi.waitFor(() => expect(popover()).not.toBeNull());
    const shown = popover()!;
    expect(shown.parentElement).toBe(document.body);
    // It fades in sliding 4 px; measured once it has settled.
    await Promise.all(shown.getAnimations().map((animation) => animation.finished));
    expect(shown.getBoundingClientRect().top).toBeCloseTo(triggerTop - 362, 0);
    expect(getComputedStyle(shown).backgroundColor).toBe('rgb(18, 40, 59)');
    expect(getComputedStyle(shown).color).toBe('rgb(241, 245, 249)');
    expect(Number(getComputedStyle(shown).zIndex)).toBeGreaterThan(Number(getComputedStyle(document.querySelector('.crm-modal-backdrop')!).zIndex));

    await vi.waitFor(() => expect(document.activeElement?.getAttribute('data-day')).toBe('2026-04-09'));
    press(document.activeElement!, 'Escape');
    await vi.waitFor(() => expect(popover()).toBeNull());
    expect(onDismiss).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(trigger);

    press(trigger, 'Escape');
    await vi.waitFor(() => expect(onDismiss).toHaveBeenCalledTimes(1));
  });
});
