// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { clampAltText } from './clampAltText';
import { shownAttributes } from './shownAttributes';
import { shownPictures } from './shownPictures';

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

describe('the pictures a visitor sees, main one first', () => {
  it.each([
    { title: 'a public read lists them all', product: { image_urls: ['a', 'b'] }, shown: ['a', 'b'] },
    { title: 'a signed-in read names the main one apart', product: { image_url: 'a', image_urls: ['b'] }, shown: ['a', 'b'] },
    { title: 'a signed-in read of one picture', product: { image_url: 'a', image_urls: [] }, shown: ['a'] },
    { title: 'none', product: { image_url: null }, shown: [] },
    { title: 'a list that is not one', product: { image_urls: 'a' as unknown as string[] }, shown: [] },
  ])('$title', ({ product, shown }) => expect(shownPictures(product)).toEqual(shown));
});
