// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { initials } from './initials';

describe('initials', () => {
  it.each<[string, string | undefined, string]>([
    ['Olivia Owner', 'QMH', 'OO'],
    ['maría josé de la cruz', 'QMH', 'MJ'],
    ['  ana   lucía  ', '•', 'AL'],
    ['Cibao builders group', undefined, 'CB'],
    ['Prince', '•', 'P'],
    ['Ana', undefined, 'A'],
    ['   ', 'QMH', 'QMH'],
    ['', 'QMH', 'QMH'],
    ['', '•', '•'],
    [' \t ', '•', '•'],
    ['', undefined, ''],
  ])('%j with the fallback %j gives %j', (name, fallback, expected) => {
    expect(initials(name, fallback)).toBe(expected);
  });
});
