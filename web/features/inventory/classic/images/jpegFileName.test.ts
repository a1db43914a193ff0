// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { jpegFileName } from './jpegFileName';

describe('jpegFileName', () => {
  it.each([
    ['photo.PNG', 'photo.jpg'],
    ['a.b.c', 'a.b.jpg'],
    ['.hidden', '.hidden.jpg'],
    ['noext', 'noext.jpg'],
    ['  shot.heic  ', 'shot.jpg'],
    ['   ', 'image.jpg'],
    ['', 'image.jpg'],
  ])('%j becomes %j', (name, expected) => expect(jpegFileName(name)).toBe(expected));
});
