// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { splitParagraphs } from './splitParagraphs';

describe('paragraphs of a text', () => {
  it.each([
    ['one\n\ntwo', ['one', 'two']],
    ['one\r\n\r\ntwo', ['one', 'two']],
    ['first line\nsame paragraph\n\nnext', ['first line same paragraph', 'next']],
    ['first line\r\n   same paragraph', ['first line same paragraph']],
    ['a\n\n\n\nb', ['a', 'b']],
    ['  padded  \n\n', ['padded']],
    ['\n\n\n', []],
    ['<b>bold</b>\n\n<script>x()</script>', ['<b>bold</b>', '<script>x()</script>']],
  ])('%j reads as %j', (text, paragraphs) => {
    expect(splitParagraphs(text)).toEqual(paragraphs);
  });
});
