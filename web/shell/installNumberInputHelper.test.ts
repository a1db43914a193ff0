import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installNumberInputHelper } from './installNumberInputHelper';

let uninstall: () => void;
let select: ReturnType<typeof vi.spyOn>;

function field(value: string, attrs: Record<string, string> = {}): HTMLInputElement {
  const input = document.createElement('input');
  input.type = attrs.type ?? 'number';
  input.value = value;
  if (attrs.readonly !== undefined) input.readOnly = true;
  document.body.append(input);
  return input;
}

/** A screen that puts 0 back whenever the field is emptied, as a controlled field with a numeric state does. */
function refillWithZero(input: HTMLInputElement) {
  input.addEventListener('input', () => {
    if (input.value === '') input.value = '0';
  });
}

function typeEmpty(input: HTMLInputElement) {
  input.value = '';
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

beforeEach(() => {
  vi.useFakeTimers();
  select = vi.spyOn(HTMLInputElement.prototype, 'select');
  uninstall = installNumberInputHelper();
});
afterEach(() => {
  uninstall();
  document.body.innerHTML = '';
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('typing a digit into a field that shows 0', () => {
  it.each<{ title: string; value: string; attrs?: Record<string, string>; key: string; mods?: KeyboardEventInit; selects: boolean }>([
    { title: 'a plain digit', value: '0', key: '7', selects: true },
    { title: 'the digit 0', value: '0', key: '0', selects: true },
    { title: 'Ctrl and a digit', value: '0', key: '1', mods: { ctrlKey: true }, selects: false },
    { title: 'Alt and a digit', value: '0', key: '1', mods: { altKey: true }, selects: false },
    { title: 'Meta and a digit', value: '0', key: '1', mods: { metaKey: true }, selects: false },
    { title: 'a letter', value: '0', key: 'e', selects: false },
    { title: 'a read-only field', value: '0', attrs: { readonly: '' }, key: '7', selects: false },
    { title: 'a field showing 0.0', value: '0.0', key: '7', selects: false },
    { title: 'a field showing 00', value: '00', key: '7', selects: false },
    { title: 'a text field showing 0', value: '0', attrs: { type: 'text' }, key: '7', selects: false },
  ])('$title selects: $selects', ({ value, attrs, key, mods, selects }) => {
    const input = field(value, attrs);
    input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, ...mods }));
    expect(select).toHaveBeenCalledTimes(selects ? 1 : 0);
  });
});

describe('focusing a field that shows 0', () => {
  it('selects it one timer turn later while it still has the focus', () => {
    const input = field('0');
    input.focus();
    expect(select).not.toHaveBeenCalled();
    vi.runAllTimers();
    expect(select).toHaveBeenCalledTimes(1);
  });

  it('does not select it once the focus has moved on', () => {
    const input = field('0');
    const other = field('5');
    input.focus();
    other.focus();
    vi.runAllTimers();
    expect(select).not.toHaveBeenCalled();
  });
});

describe('emptying a field', () => {
  it('keeps a refilled field empty while focused and puts the 0 back when left empty', () => {
    const input = field('0');
    refillWithZero(input);
    input.focus();
    typeEmpty(input);
    expect(input.value).toBe('0');
    vi.runAllTimers();
    expect(input.value).toBe('');
    input.blur();
    expect(input.value).toBe('0');
  });

  it('keeps what the user typed after emptying it', () => {
    const input = field('0');
    refillWithZero(input);
    input.focus();
    typeEmpty(input);
    vi.runAllTimers();
    input.value = '5';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.blur();
    expect(input.value).toBe('5');
  });

  it('leaves a field that the screen does not refill empty, also after the focus leaves', () => {
    const input = field('12');
    input.focus();
    typeEmpty(input);
    vi.runAllTimers();
    input.blur();
    expect(input.value).toBe('');
  });

  it('does nothing once removed', () => {
    uninstall();
    const input = field('0');
    refillWithZero(input);
    input.focus();
    input.dispatchEvent(new KeyboardEvent('keydown', { key: '7', bubbles: true }));
    typeEmpty(input);
    vi.runAllTimers();
    expect(select).not.toHaveBeenCalled();
    expect(input.value).toBe('0');
    uninstall = () => {};
  });
});
