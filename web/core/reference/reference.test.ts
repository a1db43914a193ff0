// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { colorKeyFromText } from './colorKeyFromText';
import { colorLabel } from './colorLabel';
import { COLOR_VOCABULARY } from './colorVocabulary';
import { normalizeStateCode } from './normalizeStateCode';
import { sanitizeColor } from './sanitizeColor';
import { searchColors } from './searchColors';
import { US_STATE_OPTIONS } from './usStateOptions';
import { US_STATES } from './usStates';

describe('US states', () => {
  it('lists 51 rows by name with unique two-letter codes, DC between Delaware and Florida', () => {
    expect(US_STATES).toHaveLength(51);
    const names = US_STATES.map((s) => s.name);
    expect(names).toEqual([...names].sort((a, b) => a.localeCompare(b)));
    expect(new Set(US_STATES.map((s) => s.code)).size).toBe(51);
    expect(US_STATES.every((s) => /^[A-Z]{2}$/.test(s.code))).toBe(true);
    expect(names.slice(7, 10)).toEqual(['Delaware', 'District of Columbia', 'Florida']);
    expect([US_STATES[0], US_STATES[50]]).toEqual([
      { code: 'AL', name: 'Alabama' },
      { code: 'WY', name: 'Wyoming' },
    ]);
    expect(US_STATE_OPTIONS.map((o) => o.value)).toEqual(US_STATES.map((s) => s.code));
  });

  it.each<[string | null | undefined, string]>([
    ['  pennsylvania ', 'PA'],
    ['pa', 'PA'],
    ['PA', 'PA'],
    ['district of columbia', 'DC'],
    ['Ontario', 'Ontario'],
    ['  Quebec  ', 'Quebec'],
    ['P A', 'P A'],
    ['', ''],
    [null, ''],
    [undefined, ''],
  ])('normalizeStateCode(%s) is %s', (input, code) => {
    expect(normalizeStateCode(input)).toBe(code);
  });
});

describe('colour vocabulary', () => {
  it('holds 22 colours, black first and purple last', () => {
    expect(COLOR_VOCABULARY).toHaveLength(22);
    expect([COLOR_VOCABULARY[0].key, COLOR_VOCABULARY[21].key]).toEqual(['black', 'purple']);
  });

  it.each<[string, string | undefined]>([
    ['azul marino', 'navy'],
    ['NAVY', 'navy'],
    ['  Stainless Steel ', 'stainless_steel'],
    ['stainless_steel', 'stainless_steel'],
    ['marrón', 'brown'],
    ['azul', 'blue'],
    ['teal', undefined],
    ['   ', undefined],
    ['', undefined],
  ])('colorKeyFromText(%s) is %s', (text, key) => {
    expect(colorKeyFromText(text)).toBe(key);
  });

  it.each<[string, string[]]>([
    ['az', ['blue', 'navy']],
    [' AZ ', ['blue', 'navy']],
    ['steel', ['stainless_steel']],
    ['zzz', []],
  ])('searchColors(%s) gives %s', (query, keys) => {
    expect(searchColors(query).map((c) => c.key)).toEqual(keys);
  });

  it('searchColors of a blank query gives every colour in order', () => {
    expect(searchColors('  ').map((c) => c.key)).toEqual(COLOR_VOCABULARY.map((c) => c.key));
  });

  it.each<[string, 'en' | 'es', string]>([
    ['navy', 'en', 'Navy'],
    ['navy', 'es', 'Azul marino'],
    ['teal', 'en', 'teal'],
    ['teal', 'es', 'teal'],
    ['', 'es', ''],
  ])('colorLabel(%s, %s) is %s', (key, language, label) => {
    expect(colorLabel(key, language)).toBe(label);
  });

  it.each<[unknown, string | undefined]>([
    ['x'.repeat(50), 'x'.repeat(50)],
    ['x'.repeat(51), undefined],
    ['', ''],
    [12, undefined],
    [null, undefined],
  ])('sanitizeColor(%s)', (value, result) => {
    expect(sanitizeColor(value)).toBe(result);
  });
});
