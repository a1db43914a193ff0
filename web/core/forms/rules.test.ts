// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { EMAIL_PATTERN } from './emailPattern';
import { firstError } from './firstError';
import { isBlank } from './isBlank';
import { mergeErrors } from './mergeErrors';

describe('mergeErrors and firstError', () => {
  it('keeps the earliest message for a field, in first-seen order', () => {
    const merged = mergeErrors({ name: 'first' }, { email: 'bad', name: 'second' }, {});
    expect(merged).toEqual({ name: 'first', email: 'bad' });
    expect(Object.keys(merged)).toEqual(['name', 'email']);
    expect(firstError(merged)).toBe('first');
  });

  it('gives nothing for no maps and null for an empty map', () => {
    expect(mergeErrors()).toEqual({});
    expect(firstError({})).toBeNull();
  });
});

describe('isBlank', () => {
  it.each<[string | null | undefined, boolean]>([
    [undefined, true],
    [null, true],
    ['', true],
    ['   ', true],
    ['\t\n', true],
    ['0', false],
    [' a ', false],
  ])('%j → %s', (text, blank) => {
    expect(isBlank(text)).toBe(blank);
  });
});

describe('EMAIL_PATTERN', () => {
  it.each<[string, boolean]>([
    ['ana@shop.com', true],
    ['a.b+c@mail.shop.co', true],
    ['ana@shop', false],
    ['ana @shop.com', false],
    ['ana@sh op.com', false],
    ['ana@@shop.com', false],
    ['ana@shop@x.com', false],
    ['@shop.com', false],
    ['ana@.com', false],
    ['ana@shop.', false],
    ['', false],
  ])('%s → %s', (address, ok) => {
    expect(EMAIL_PATTERN.test(address)).toBe(ok);
  });
});
