import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { CrmDatePicker } from './CrmDatePicker';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const trigger = () => screen.getByRole('button', { name: 'Expected close' });
const popover = () => screen.getByRole('dialog', { name: 'Choose date' });
const focusedDay = () => (document.activeElement as HTMLElement).getAttribute('data-day');

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2026, 2, 10, 9, 0));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.documentElement.style.removeProperty('zoom');
});

describe('CrmDatePicker', () => {
  it('keeps its own day when uncontrolled and hands it to the form through the named field', async () => {
    const onChange = vi.fn();
    const { container } = render(
      <form>
        <CrmDatePicker name="expectedClose" defaultValue="2026-04-09" aria-label="Expected close" onChange={onChange} />
      </form>,
    );
    expect(trigger().textContent).toBe('Apr 9, 2026');
    await userEvent.click(trigger());
    await userEvent.click(screen.getByRole('button', { name: 'Friday, April 10, 2026' }));
    expect(onChange).toHaveBeenCalledWith('2026-04-10');
    expect(new FormData(container.querySelector('form')!).get('expectedClose')).toBe('2026-04-10');
    expect(trigger().textContent).toBe('Apr 10, 2026');
  });

  it('shows a controlled value and only reports changes', async () => {
    const onChange = vi.fn();
    render(<CrmDatePicker value="" aria-label="Expected close" onChange={onChange} clearable />);
    expect(trigger().textContent).toBe('Select date');
    await userEvent.click(trigger());
    await userEvent.click(screen.getByRole('button', { name: 'Today' }));
    expect(onChange).toHaveBeenCalledWith('2026-03-10');
    expect(trigger().textContent).toBe('Select date');
  });

  it.each<{ title: string; start: string; keys: string; lands: string }>([
    { title: 'Page Down from January 31', start: '2027-01-31', keys: '{PageDown}', lands: '2027-02-28' },
    { title: 'Page Down from January 31 of a leap year', start: '2028-01-31', keys: '{PageDown}', lands: '2028-02-29' },
    { title: 'Shift+Page Up from February 29', start: '2028-02-29', keys: '{Shift>}{PageUp}{/Shift}', lands: '2027-02-28' },
    { title: 'Home on a Wednesday', start: '2026-03-11', keys: '{Home}', lands: '2026-03-08' },
    { title: 'End on a Wednesday', start: '2026-03-11', keys: '{End}', lands: '2026-03-14' },
  ])('$title', async ({ start, keys, lands }) => {
    render(<CrmDatePicker defaultValue={start} aria-label="Expected close" />);
    await userEvent.click(trigger());
    expect(focusedDay()).toBe(start);
    await userEvent.keyboard(keys);
    expect(focusedDay()).toBe(lands);
  });

  it('opens on max when today is after it, with Today disabled', async () => {
    render(<CrmDatePicker max="2026-02-20" aria-label="Expected close" />);
    await userEvent.click(trigger());
    expect(focusedDay()).toBe('2026-02-20');
    expect(screen.getByRole('button', { name: 'Today' })).toHaveProperty('disabled', true);
  });

  it('carries the theme tokens onto the popover outside the CRM root', async () => {
    render(
      <div className="crm-module theme-dark" style={{ '--crm-surface': '#12283b', '--crm-text': '#f1f5f9' } as React.CSSProperties}>
        <CrmDatePicker aria-label="Expected close" />
      </div>,
    );
    await userEvent.click(trigger());
    expect(popover().parentElement).toBe(document.body);
    expect(popover().style.getPropertyValue('--crm-surface')).toBe('#12283b');
    expect(popover().style.getPropertyValue('--crm-text')).toBe('#f1f5f9');
    expect(popover().style.getPropertyValue('--crm-border')).toBe('');
  });

  it('closes only itself on Escape inside a dialog; the next Escape closes the dialog', async () => {
    const onDismiss = vi.fn();
    render(
      <ModalDialog labelledBy="t" overlayClassName="backdrop" className="dialog" onDismiss={onDismiss}>
        <h2 id="t">New deal</h2>
        <CrmDatePicker aria-label="Expected close" />
      </ModalDialog>,
    );
    await userEvent.click(trigger());
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog', { name: 'Choose date' })).toBeNull();
    expect(onDismiss).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(trigger());
    await userEvent.keyboard('{Escape}');
    expect(onDismiss).toHaveBeenCalledTimes(1);
  });
});

describe('placement', () => {
  const place = (rect: DOMRect, width: number, height: number, zoom?: string) => {
    vi.spyOn(window, 'innerWidth', 'get').mockReturnValue(width);
    vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(height);
    if (zoom) document.documentElement.style.setProperty('zoom', zoom);
    render(<CrmDatePicker aria-label="Expected close" />);
    vi.spyOn(trigger(), 'getBoundingClientRect').mockReturnValue(rect);
  };

  it.each<{ title: string; rect: DOMRect; width: number; height: number; zoom?: string; top: string; left: string }>([
    { title: '200 px above the bottom of 900 px opens 362 px above', rect: new DOMRect(40, 700, 200, 38), width: 1280, height: 900, top: '338px', left: '40px' },
    { title: 'at the top of a short window opens below', rect: new DOMRect(40, 10, 200, 38), width: 1280, height: 300, top: '54px', left: '40px' },
    { title: '100 px from the right edge stays 8 px inside', rect: new DOMRect(1180, 100, 100, 38), width: 1280, height: 900, top: '144px', left: '984px' },
    { title: 'a zoom of 1.25 divides every measure', rect: new DOMRect(500, 875, 200, 50), width: 1600, height: 1125, zoom: '1.25', top: '338px', left: '400px' },
  ])('$title', async ({ rect, width, height, zoom, top, left }) => {
    place(rect, width, height, zoom);
    await userEvent.click(trigger());
    expect([popover().style.top, popover().style.left]).toEqual([top, left]);
  });

  it('moves with the window while open', async () => {
    place(new DOMRect(40, 100, 200, 38), 1280, 900);
    await userEvent.click(trigger());
    vi.spyOn(trigger(), 'getBoundingClientRect').mockReturnValue(new DOMRect(40, 60, 200, 38));
    act(() => void window.dispatchEvent(new Event('scroll')));
    expect(popover().style.top).toBe('104px');
  });
});
