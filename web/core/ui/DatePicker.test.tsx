import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { addMonths, isoOf, monthGrid, parseIsoDay } from './calendarDays';
import { DatePicker } from './DatePicker';
import { ModalDialog } from './ModalDialog';
import { datePickerPosition } from './datePickerPosition';
import type { ZoomAwareRect } from './zoomAwareRect';

const day = (iso: string) => parseIsoDay(iso)!;

describe('calendar arithmetic', () => {
  it.each<[string, number, string]>([
    ['2025-01-31', 1, '2025-02-28'],
    ['2024-01-31', 1, '2024-02-29'],
    ['2025-01-31', 12, '2026-01-31'],
    ['2025-03-31', -1, '2025-02-28'],
    ['2025-12-15', 1, '2026-01-15'],
    ['2025-01-15', -13, '2023-12-15'],
  ])('%s plus %i months is %s', (from, months, to) => {
    expect(isoOf(addMonths(day(from), months))).toBe(to);
  });

  it('lays six weeks from the Sunday on or before the first', () => {
    const grid = monthGrid(day('2025-03-14')).map(isoOf);
    expect(grid).toHaveLength(42);
    expect([grid[0], grid[41]]).toEqual(['2025-02-23', '2025-04-05']);
    expect(monthGrid(day('2023-01-20')).map(isoOf)[0]).toBe('2023-01-01');
  });

  it.each(['2025-3-01', '2025-02-30', '', 'soon', '2025-03-01T00:00'])('treats %j as no date', (text) => {
    expect(parseIsoDay(text)).toBeNull();
  });
});

describe('datePickerPosition', () => {
  const rect = (top: number, left: number, viewportHeight = 800): ZoomAwareRect => ({
    top,
    bottom: top + 38,
    left,
    right: left + 200,
    width: 200,
    height: 38,
    viewportWidth: 1000,
    viewportHeight,
  });
  it.each<{ title: string; trigger: ZoomAwareRect; top: number; left: number }>([
    { title: 'below with room', trigger: rect(100, 50), top: 144, left: 50 },
    { title: 'kept 8 px from the right edge', trigger: rect(100, 900), top: 144, left: 704 },
    { title: 'kept 8 px from the left edge', trigger: rect(100, 2), top: 144, left: 8 },
    { title: 'above when short below and roomy above', trigger: rect(600, 50), top: 238, left: 50 },
    { title: 'below when short both ways', trigger: rect(300, 50, 500), top: 344, left: 50 },
  ])('$title', ({ trigger, top, left }) => {
    expect(datePickerPosition(trigger)).toEqual({ top, left });
  });
});

function Harness({ initial = '', ...props }: { initial?: string; min?: string; max?: string; clearable?: boolean; disabled?: boolean }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <DatePicker value={value} onChange={setValue} aria-label="Due date" name="due" {...props} />
      <output>{value}</output>
      <button type="button">Elsewhere</button>
    </>
  );
}

const trigger = () => screen.getByRole('button', { name: 'Due date' });
const focusedDay = () => (document.activeElement as HTMLElement).getAttribute('data-day');
const value = () => screen.getByRole('status').textContent;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2024, 6, 15, 9, 0));
});
afterEach(() => {
  vi.useRealTimers();
  act(() => setModuleLanguage('en'));
});

describe('DatePicker', () => {
  it('shows the placeholder, then the chosen date, and carries it in a hidden input', async () => {
    const { container } = render(<Harness />);
    expect(trigger().textContent).toBe('Select date');
    await userEvent.click(trigger());
    const dialog = screen.getByRole('dialog', { name: 'Choose date' });
    expect(dialog.parentElement).toBe(document.body);
    expect(screen.getByRole('button', { name: 'Choose month and year' }).textContent).toBe('July 2024');
    expect(focusedDay()).toBe('2024-07-15');
    expect(document.activeElement!.className).toContain('is-today');
    await userEvent.click(screen.getByRole('button', { name: 'Monday, July 22, 2024' }));
    expect(value()).toBe('2024-07-22');
    expect(trigger().textContent).toBe('Jul 22, 2024');
    expect(document.activeElement).toBe(trigger());
    expect((container.querySelector('input[name=due]') as HTMLInputElement).value).toBe('2024-07-22');
  });

  it('focuses max when today is after it and disables Today', async () => {
    render(<Harness max="2024-06-30" />);
    await userEvent.click(trigger());
    expect(focusedDay()).toBe('2024-06-30');
    expect((screen.getByRole('button', { name: 'Today' }) as HTMLButtonElement).disabled).toBe(true);
    const after = screen.getByRole('button', { name: 'Monday, July 1, 2024' }) as HTMLButtonElement;
    expect(after.disabled).toBe(true);
    fireEvent.click(after);
    expect(value()).toBe('');
  });

  it.each<{ title: string; start: string; keys: string; lands: string }>([
    { title: 'Page Down from 31 January', start: '2025-01-31', keys: '{PageDown}', lands: '2025-02-28' },
    { title: 'Shift+Page Down from 31 January', start: '2025-01-31', keys: '{Shift>}{PageDown}{/Shift}', lands: '2026-01-31' },
    { title: 'Page Up', start: '2025-03-31', keys: '{PageUp}', lands: '2025-02-28' },
    { title: 'arrows by day and week', start: '2025-01-31', keys: '{ArrowRight}{ArrowDown}{ArrowLeft}{ArrowLeft}', lands: '2025-02-06' },
    { title: 'Arrow Up into the previous month', start: '2025-03-03', keys: '{ArrowUp}', lands: '2025-02-24' },
    { title: 'Home to the Sunday', start: '2025-01-29', keys: '{Home}', lands: '2025-01-26' },
    { title: 'End to the Saturday', start: '2025-01-29', keys: '{End}', lands: '2025-02-01' },
  ])('$title', async ({ start, keys, lands }) => {
    render(<Harness initial={start} />);
    await userEvent.click(trigger());
    expect(focusedDay()).toBe(start);
    await userEvent.keyboard(keys);
    expect(focusedDay()).toBe(lands);
    await userEvent.keyboard('{Enter}');
    expect(value()).toBe(lands);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('opens with Arrow Down and closes with Escape, giving the focus back', async () => {
    render(<Harness />);
    trigger().focus();
    await userEvent.keyboard('{ArrowDown}');
    expect(screen.getByRole('dialog')).toBeTruthy();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(trigger());
  });

  it('inside a dialog, Escape closes only the picker, also while the focus is still outside the days', async () => {
    const dismissed = vi.fn();
    render(
      <ModalDialog labelledBy="t" overlayClassName="backdrop" className="dialog" onDismiss={dismissed}>
        <h2 id="t">New deal</h2>
        <Harness />
      </ModalDialog>,
    );
    await userEvent.click(trigger());
    expect(screen.getByRole('dialog', { name: 'Choose date' })).toBeTruthy();
    trigger().focus();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog', { name: 'Choose date' })).toBeNull();
    expect(screen.getByRole('dialog', { name: 'New deal' })).toBeTruthy();
    expect(dismissed).not.toHaveBeenCalled();
    await userEvent.keyboard('{Escape}');
    expect(dismissed).toHaveBeenCalledTimes(1);
  });

  it('switches to the months view, where the arrows move by a year', async () => {
    render(<Harness initial="2024-03-31" />);
    await userEvent.click(trigger());
    await userEvent.click(screen.getByRole('button', { name: 'Choose month and year' }));
    const title = screen.getByRole('button', { name: 'Back to days' });
    expect(title.textContent).toBe('2024');
    const months = screen.getAllByRole('button').filter((b) => b.className.startsWith('inv-dp-month'));
    expect(months.map((b) => b.textContent)).toEqual(['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']);
    expect(months[2].className).toBe('inv-dp-month is-selected is-focus');
    await userEvent.click(screen.getByRole('button', { name: 'Next year' }));
    expect(title.textContent).toBe('2025');
    expect(screen.getByRole('button', { name: 'Mar' }).className).toBe('inv-dp-month is-focus');
    await userEvent.click(screen.getByRole('button', { name: 'Feb' }));
    expect(screen.getByRole('button', { name: 'Choose month and year' }).textContent).toBe('February 2025');
    expect(focusedDay()).toBe('2025-02-28');
  });

  it('closes on a mouse-down outside without moving the focus, and a trigger click toggles', async () => {
    render(<Harness />);
    await userEvent.click(trigger());
    await userEvent.click(trigger());
    expect(screen.queryByRole('dialog')).toBeNull();
    await userEvent.click(trigger());
    fireEvent.mouseDown(screen.getByRole('button', { name: 'Elsewhere' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('clears from the trigger without opening and from the footer', async () => {
    render(<Harness initial="2024-07-04" clearable />);
    await userEvent.click(screen.getByRole('button', { name: 'Clear date' }));
    expect(value()).toBe('');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Clear date' })).toBeNull();
    await userEvent.click(trigger());
    await userEvent.click(screen.getByRole('button', { name: 'Today' }));
    expect(value()).toBe('2024-07-15');
    await userEvent.click(trigger());
    await userEvent.click(screen.getByRole('button', { name: 'Clear' }));
    expect(value()).toBe('');
  });

  it('stays closed while disabled and treats a malformed value as none', async () => {
    render(<Harness initial="07/04/2024" disabled clearable />);
    expect(trigger().textContent).toBe('Select date');
    await userEvent.click(trigger());
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('speaks Spanish with the suite language', async () => {
    act(() => setModuleLanguage('es'));
    render(<Harness initial="2024-07-04" />);
    expect(trigger().textContent).toMatch(/jul/i);
    await userEvent.click(trigger());
    expect(screen.getByRole('dialog', { name: 'Elegir fecha' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Elegir mes y año' }).textContent).toBe('Julio de 2024');
    const weekdays = document.querySelector('.inv-dp-weekdays')!.textContent;
    expect(weekdays?.toLowerCase()).toBe('dolumamijuvisá');
    expect(screen.getByRole('button', { name: 'Hoy' })).toBeTruthy();
  });
});
