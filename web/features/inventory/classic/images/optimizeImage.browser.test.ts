import { describe, expect, it } from 'vitest';
import { optimizeImage } from './optimizeImage';
import { OptimizeError } from './OptimizeError';

/** A picture of noise (which JPEG cannot squeeze) or a flat colour, as a file of the given type. */
async function picture(width: number, height: number, kind: 'noise' | 'flat', type: string, name: string): Promise<File> {
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d')!;
  if (kind === 'flat') {
    context.fillStyle = '#3366aa';
    context.fillRect(0, 0, width, height);
  } else {
    const pixels = context.createImageData(width, height);
    let seed = 7;
    for (let i = 0; i < pixels.data.length; i++) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      pixels.data[i] = i % 4 === 3 ? 255 : seed & 0xff;
    }
    context.putImageData(pixels, 0, 0);
  }
  const blob = await canvas.convertToBlob({ type, quality: 1 });
  return new File([blob], name, { type });
}

describe('optimizeImage', () => {
  it.each([
    { title: 'a large noisy photo shrinks to the last pass', width: 4000, height: 3000, kind: 'noise' as const, sizes: [[1360, 1020], [1600, 1200]] },
    { title: 'a photo within bounds keeps its size', width: 1000, height: 800, kind: 'flat' as const, sizes: [[1000, 800]] },
    { title: 'a tall photo is bounded by its height', width: 900, height: 2400, kind: 'flat' as const, sizes: [[600, 1600]] },
  ])('$title', async ({ width, height, kind, sizes }) => {
    const file = await picture(width, height, kind, 'image/jpeg', 'shot.JPEG');
    const result = await optimizeImage(file);
    expect(sizes).toContainEqual([result.width, result.height]);
    expect(result.fileName).toBe('shot.jpg');
    expect(result.blob.size).toBeLessThanOrEqual(file.size);
  }, 60_000);

  it('returns a small PNG unchanged when its JPEG would be larger', async () => {
    const file = await picture(2, 2, 'flat', 'image/png', 'dot.png');
    const result = await optimizeImage(file);
    expect(result.blob.type).toBe('image/png');
    expect(result.blob.size).toBe(file.size);
    expect([result.fileName, result.width, result.height]).toEqual(['dot.jpg', 2, 2]);
  });

  it('refuses a file that is no picture', async () => {
    const failure = await optimizeImage(new File(['not an image'], 'notes.txt', { type: 'text/plain' })).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(OptimizeError);
    expect((failure as OptimizeError).message).toBe('Failed to decode the selected image');
    expect((failure as OptimizeError).cause).toBeDefined();
  });
});
