// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { legalParagraphs, legalText } from './legalText';

describe('legal texts', () => {
  const pages = { terms: '  Be kind.  ', privacy: '   ' };
  it.each([
    ['terms', 'Be kind.'],
    ['privacy', ''],
    ['shipping', ''],
    // Names every object inherits are no page of the site.
    ['constructor', ''],
    ['toString', ''],
    ['__proto__', ''],
  ])('%s reads %j', (key, text) => {
    expect(legalText(pages, key)).toBe(text);
  });

  it('ignores a stored value that is not text', () => {
    expect(legalText({ terms: 42 } as Record<string, unknown>, 'terms')).toBe('');
  });

  it.each([
    ['one\ntwo\nthree', ['one', 'two', 'three']],
    ['one\r\n\r\ntwo', ['one', 'two']],
    ['  one  \n   \n two', ['one', 'two']],
  ])('%j gives paragraphs %j', (text, paragraphs) => {
    expect(legalParagraphs(text)).toEqual(paragraphs);
  });
});
