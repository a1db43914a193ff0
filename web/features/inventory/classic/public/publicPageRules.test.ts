import { describe, expect, it } from 'vitest';
import { clampAltText } from './clampAltText';
import { shownAttributes } from './shownAttributes';

describe('clampAltText', () => {
  it.each([
    { text: '  Photo of a drill  ', expected: 'Photo of a drill' },
    { text: '', expected: ' ' },
    { text: '   ', expected: ' ' },
    { text: 'x'.repeat(130), expected: 'x'.repeat(125) },
    { text: 'y'.repeat(125), expected: 'y'.repeat(125) },
  ])('$text.length characters', ({ text, expected }) => expect(clampAltText(text)).toBe(expected));
});

describe('the attributes a visitor sees', () => {
  it.each([
    { title: 'only values with text', attributes: { material: 'Steel', note: '   ', size: 4, finish: 'Matte' }, shown: [['material', 'Steel'], ['finish', 'Matte']] },
    { title: 'none', attributes: undefined, shown: [] },
    { title: 'null', attributes: null, shown: [] },
  ])('$title', ({ attributes, shown }) => expect(shownAttributes(attributes)).toEqual(shown));
});
