// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { findCustomerByEmail } from './findCustomerByEmail';

const directory = [
  { id: 'a', email: 'ana@example.com' },
  { id: 'b', email: '  Bo@Example.com ' },
  { id: 'c', email: '' },
  { id: 'd', email: 'bo@example.com' },
];

describe('findCustomerByEmail', () => {
  it.each([
    ['the same address', 'ana@example.com', undefined, 'a'],
    ['another letter case', 'ANA@EXAMPLE.COM', undefined, 'a'],
    ['blanks around the query and the stored address', '  bo@example.com  ', undefined, 'b'],
    ['the first of two matches', 'bo@example.com', undefined, 'b'],
    ['the next match after the skipped id', 'bo@example.com', 'b', 'd'],
    ['no match once its only holder is skipped', 'ana@example.com', 'a', undefined],
    ['no match for an unknown address', 'zed@example.com', undefined, undefined],
    ['no match for an empty query, even with customers without e-mail', '', undefined, undefined],
    ['no match for a blank query', '   ', undefined, undefined],
  ])('%s', (_name, email, skip, expected) => {
    expect(findCustomerByEmail(directory, email, skip)?.id).toBe(expected);
  });
});
