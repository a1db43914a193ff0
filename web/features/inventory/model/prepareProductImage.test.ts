import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { prepareProductImage } from './prepareProductImage';

const KIB = 1024;
const MIB = 1024 * KIB;

const file = (type: string, size: number) => new Blob([new Uint8Array(size)], { type });

interface Drawn {
  width: number;
  height: number;
  type?: string;
  quality?: number;
}

let drawn: Drawn[];
let closed = 0;
let context: object | null;
let encodedSize: number | null;

beforeEach(() => {
  drawn = [];
  closed = 0;
  context = { drawImage: vi.fn() };
  encodedSize = 200 * KIB;
  const realCreate = document.createElement.bind(document);
  vi.spyOn(document, 'createElement').mockImplementation((tag: string) => {
    if (tag !== 'canvas') return realCreate(tag);
    const canvas = {
      width: 0,
      height: 0,
      getContext: () => context,
      toBlob: (done: (blob: Blob | null) => void, type: string, quality: number) => {
        drawn.push({ width: canvas.width, height: canvas.height, type, quality });
        done(encodedSize === null ? null : file(type, encodedSize));
      },
    };
    return canvas as unknown as HTMLCanvasElement;
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

function decodesAs(width: number, height: number) {
  vi.stubGlobal('createImageBitmap', vi.fn(async () => ({ width, height, close: () => (closed += 1) })));
}

describe('prepareProductImage', () => {
  it.each<{ title: string; input: Blob; size: [number, number]; unchanged: boolean; encoded?: Drawn }>([
    { title: 'a 300 KiB WebP as it is', input: file('image/webp', 300 * KIB), size: [4000, 3000], unchanged: true },
    { title: 'exactly 512 KiB as it is', input: file('image/jpeg', 512 * KIB), size: [4000, 3000], unchanged: true },
    { title: 'a 2 MiB PNG of 1200 x 800 as it is', input: file('image/png', 2 * MIB), size: [1200, 800], unchanged: true },
    {
      title: 'a 2 MiB WebP of 4000 x 3000 becomes a 1600 x 1200 JPEG',
      input: file('image/webp', 2 * MIB),
      size: [4000, 3000],
      unchanged: false,
      encoded: { width: 1600, height: 1200, type: 'image/jpeg', quality: 0.85 },
    },
    {
      title: 'a tall PNG stays PNG, its sides rounded',
      input: file('image/png', 3 * MIB),
      size: [1001, 4000],
      unchanged: false,
      encoded: { width: 400, height: 1600, type: 'image/png', quality: 0.85 },
    },
    {
      title: 'an 11 MiB JPEG within the side limit is re-encoded',
      input: file('image/jpeg', 11 * MIB),
      size: [1600, 1200],
      unchanged: false,
      encoded: { width: 1600, height: 1200, type: 'image/jpeg', quality: 0.85 },
    },
  ])('$title', async ({ input, size, unchanged, encoded }) => {
    decodesAs(...size);
    const result = await prepareProductImage(input);
    expect(result === input).toBe(unchanged);
    expect(drawn).toEqual(encoded ? [encoded] : []);
    if (input.size > 512 * KIB) expect(closed).toBe(1);
  });

  it.each<{ title: string; input: Blob; arrange?: () => void; message: string }>([
    { title: 'a GIF', input: file('image/gif', 10 * KIB), message: 'Images must be JPEG, PNG or WebP.' },
    { title: 'an SVG', input: file('image/svg+xml', 10 * KIB), message: 'Images must be JPEG, PNG or WebP.' },
    { title: 'a file without type', input: file('', 10 * KIB), message: 'Images must be JPEG, PNG or WebP.' },
    { title: 'no 2D context', input: file('image/jpeg', 2 * MIB), arrange: () => (context = null), message: 'This browser cannot resize images.' },
    { title: 'no encoded result', input: file('image/jpeg', 2 * MIB), arrange: () => (encodedSize = null), message: 'The image could not be processed.' },
    {
      title: 'still over 10 MiB',
      input: file('image/png', 12 * MIB),
      arrange: () => (encodedSize = 10 * MIB + 1),
      message: 'That image is too large even after resizing.',
    },
  ])('refuses $title', async ({ input, arrange, message }) => {
    decodesAs(4000, 3000);
    arrange?.();
    await expect(prepareProductImage(input)).rejects.toThrow(message);
  });

  it('falls back to an image element and revokes its address', async () => {
    vi.stubGlobal('createImageBitmap', undefined);
    const revoke = vi.fn();
    vi.stubGlobal(
      'URL',
      class extends URL {
        static createObjectURL = () => 'blob:temp';
        static revokeObjectURL = revoke;
      },
    );
    class BrokenImage {
      onerror: (() => void) | null = null;
      set src(_value: string) {
        queueMicrotask(() => this.onerror?.());
      }
    }
    vi.stubGlobal('Image', BrokenImage);
    await expect(prepareProductImage(file('image/jpeg', 2 * MIB))).rejects.toThrow('The image could not be read.');
    expect(revoke).toHaveBeenCalledWith('blob:temp');
  });
});
