import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useRef, useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Combobox } from './Combobox';
import type { ComboboxOption } from './comboboxOption';
import { comboboxPosition } from './comboboxPosition';
import { filterComboboxOptions } from './filterComboboxOptions';
import { useFocusTrap } from './useFocusTrap';
import type { ZoomAwareRect } from './zoomAwareRect';

const STATES: ComboboxOption[] = [
  { value: 'CA', label: 'California' },
  { value: 'NJ', label: 'New Jersey' },
  { value: 'NY', label: 'New York' },
  { value: 'NC', label: 'North Carolina' },
];

describe('filterComboboxOptions', () => {
  const hammer: ComboboxOption = { value: 'SKU-1', label: 'Hammer' };
  const drill: ComboboxOption = { value: 'SKU-2', label: 'Drill', keywords: ['DeWalt', 'cordless'] };

  it.each<{ title: string; options: ComboboxOption[]; text: string; selected?: string; labels: string[] }>([
    { title: 'new lists both New states', options: STATES, text: 'new', labels: ['New Jersey', 'New York'] },
    { title: 'nj finds New Jersey by its exact value', options: STATES, text: 'nj', labels: ['New Jersey'] },
    { title: 'ca lists California first', options: STATES, text: 'ca', labels: ['California', 'North Carolina'] },
    { title: 'olina lists by the middle of the label', options: STATES, text: ' OLINA ', labels: ['North Carolina'] },
    { title: 'an empty text lists everything', options: STATES, text: '  ', labels: ['California', 'New Jersey', 'New York', 'North Carolina'] },
    {
      title: 'the selected label lists everything',
      options: STATES,
      text: 'new york',
      selected: 'New York',
      labels: ['California', 'New Jersey', 'New York', 'North Carolina'],
    },
    { title: 'part of a value without keywords lists nothing', options: [hammer], text: 'sku', labels: [] },
    { title: 'a whole value without keywords', options: [hammer], text: 'sku-1', labels: ['Hammer'] },
    { title: 'part of a value with keywords', options: [hammer, drill], text: 'sku', labels: ['Drill'] },
    { title: 'part of a keyword', options: [hammer, drill], text: 'walt', labels: ['Drill'] },
    { title: 'an exact keyword comes first', options: [{ value: 'X', label: 'Cordless saw' }, { ...drill }], text: 'cordless', labels: ['Cordless saw', 'Drill'] },
    { title: 'no match', options: STATES, text: 'texas', labels: [] },
  ])('$title', ({ options, text, selected, labels }) => {
    expect(filterComboboxOptions(options, text, selected ?? '').map((o) => o.label)).toEqual(labels);
  });
});

describe('comboboxPosition', () => {
  const rect = (top: number, height = 30, viewportHeight = 800): ZoomAwareRect => ({
    top,
    bottom: top + height,
    left: 40,
    right: 240,
    width: 200,
    height,
    viewportWidth: 1000,
    viewportHeight,
  });

  it.each<{ title: string; input: ZoomAwareRect; expected: object }>([
    { title: 'plenty of room below', input: rect(100), expected: { top: 134, maxHeight: 232, left: 40, width: 200 } },
    { title: 'little room below, more above', input: rect(600, 30, 730), expected: { bottom: 134, maxHeight: 232 } },
    { title: '100 px from the bottom with 500 above', input: rect(500, 0, 600), expected: { bottom: 104, maxHeight: 232 } },
    { title: 'little room either way, more below', input: rect(100, 30, 330), expected: { top: 134, maxHeight: 188 } },
    { title: 'above but short of room', input: rect(150, 30, 260), expected: { bottom: 114, maxHeight: 138 } },
  ])('$title', ({ input, expected }) => {
    expect(comboboxPosition(input)).toMatchObject(expected);
  });
});

function StatePicker({ initial = '', onChange = () => {} }: { initial?: string; onChange?: (v: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <Combobox
        id="state"
        options={STATES}
        value={value}
        ariaLabel="State"
        aria-invalid="true"
        data-field="f:state"
        onChange={(next) => {
          onChange(next);
          setValue(next);
        }}
      />
      <button type="button">Elsewhere</button>
      <output>{value}</output>
    </>
  );
}

beforeEach(() => {
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(() => vi.restoreAllMocks());

const options = () => screen.queryAllByRole('option').map((o) => o.textContent);

describe('Combobox', () => {
  it('opens on focus with every option, the selected one active, and the input wired to the list', async () => {
    render(<StatePicker initial="NY" />);
    const input = screen.getByRole('combobox', { name: 'State' });
    expect((input as HTMLInputElement).value).toBe('New York');
    await userEvent.click(input);
    const list = screen.getByRole('listbox');
    expect(input.getAttribute('aria-controls')).toBe(list.id);
    expect(input.getAttribute('aria-expanded')).toBe('true');
    expect(input.getAttribute('aria-activedescendant')).toBe(`${list.id}-2`);
    expect(input.getAttribute('aria-invalid')).toBe('true');
    expect(input.getAttribute('data-field')).toBe('f:state');
    expect(options()).toEqual(['CaliforniaCA', 'New JerseyNJ', 'New YorkNY', 'North CarolinaNC']);
    expect(screen.getByRole('option', { name: /New York/ }).getAttribute('aria-selected')).toBe('true');
  });

  it('lists at most its limit of matches; typing narrows to the others', async () => {
    render(<Combobox options={STATES} value="" ariaLabel="Limited" limit={2} onChange={() => {}} />);
    const input = screen.getByRole('combobox', { name: 'Limited' });
    await userEvent.click(input);
    expect(options()).toEqual(['CaliforniaCA', 'New JerseyNJ']);
    await userEvent.type(input, 'north');
    expect(options()).toEqual(['North CarolinaNC']);
  });

  it('moves with the arrows, wrapping, and picks with Enter', async () => {
    render(<StatePicker />);
    const input = screen.getByRole('combobox');
    await userEvent.click(input);
    await userEvent.keyboard('{ArrowUp}');
    expect(screen.getByRole('option', { name: /North Carolina/ }).className).toBe('active');
    await userEvent.keyboard('{ArrowDown}');
    expect(screen.getByRole('option', { name: /California/ }).className).toBe('active');
    await userEvent.keyboard('{Enter}');
    expect(screen.getByRole('status').textContent).toBe('CA');
    expect((input as HTMLInputElement).value).toBe('California');
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('shows "No matches" and picks nothing on Enter', async () => {
    const onChange = vi.fn();
    render(<StatePicker onChange={onChange} />);
    await userEvent.type(screen.getByRole('combobox'), 'texas');
    expect(screen.getByText('No matches')).toBeTruthy();
    await userEvent.keyboard('{Enter}');
    expect(onChange).not.toHaveBeenCalled();
  });

  it('picks an option by click without losing the focus', async () => {
    render(<StatePicker />);
    const input = screen.getByRole('combobox');
    await userEvent.type(input, 'jer');
    await userEvent.click(screen.getByRole('option', { name: /New Jersey/ }));
    expect(screen.getByRole('status').textContent).toBe('NJ');
    expect(document.activeElement).toBe(input);
  });

  it.each<{ title: string; typed: string; value: string; text: string; calls: string[][] }>([
    { title: 'a label in another case picks it', typed: 'new jersey', value: 'NJ', text: 'New Jersey', calls: [['NJ']] },
    { title: 'an exact value picks it', typed: 'nc', value: 'NC', text: 'North Carolina', calls: [['NC']] },
    { title: 'a partial text keeps the previous choice', typed: 'new', value: 'NY', text: 'New York', calls: [] },
    { title: 'an empty text clears it', typed: '', value: '', text: '', calls: [['']] },
  ])('on blur, $title', async ({ typed, value, text, calls }) => {
    const onChange = vi.fn();
    render(<StatePicker initial="NY" onChange={onChange} />);
    const input = screen.getByRole('combobox') as HTMLInputElement;
    await userEvent.click(input);
    await userEvent.clear(input);
    if (typed) await userEvent.type(input, typed);
    await userEvent.click(screen.getByRole('button', { name: 'Elsewhere' }));
    expect(onChange.mock.calls).toEqual(calls);
    expect(screen.getByRole('status').textContent).toBe(value);
    expect(input.value).toBe(text);
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('closes on Escape, restoring the label, without closing the dialog around it', async () => {
    const onDialogEscape = vi.fn();
    function InDialog() {
      const ref = useRef<HTMLDivElement>(null);
      useFocusTrap(ref, true, onDialogEscape);
      return (
        <div ref={ref}>
          <StatePicker initial="CA" />
        </div>
      );
    }
    render(<InDialog />);
    const input = screen.getByRole('combobox') as HTMLInputElement;
    await userEvent.click(input);
    await userEvent.type(input, 'zz');
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(input.value).toBe('California');
    expect(onDialogEscape).not.toHaveBeenCalled();
    await userEvent.keyboard('{Escape}');
    expect(onDialogEscape).toHaveBeenCalledTimes(1);
  });

  it('places its list at the end of the body, above an input near the bottom, and follows scrolling', async () => {
    vi.spyOn(window, 'innerHeight', 'get').mockReturnValue(600);
    const rect = vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue(new DOMRect(20, 470, 300, 30));
    render(<StatePicker />);
    await userEvent.click(screen.getByRole('combobox'));
    const list = screen.getByRole('listbox');
    expect(list.parentElement).toBe(document.body);
    expect(list.style.bottom).toBe('134px');
    expect(list.style.maxHeight).toBe('232px');
    rect.mockReturnValue(new DOMRect(20, 40, 300, 30));
    act(() => {
      fireEvent.scroll(window);
    });
    expect(list.style.top).toBe('74px');
  });
});
