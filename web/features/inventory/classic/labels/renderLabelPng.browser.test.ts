import jsQR from 'jsqr';
import { describe, expect, it } from 'vitest';
import type { ClassicProduct } from '../api/ClassicProduct';
import { LABEL_HEIGHT, LABEL_WIDTH, renderLabelPng } from './renderLabelPng';

async function pixelsOf(png: Uint8Array) {
  const bitmap = await createImageBitmap(new Blob([png as Uint8Array<ArrayBuffer>], { type: 'image/png' }));
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext('2d')!;
  context.drawImage(bitmap, 0, 0);
  return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
}

const product = (extra: Partial<ClassicProduct>): ClassicProduct => ({
  product_id: 'p1',
  name: 'Cordless Impact Driver',
  price: 189.99,
  quantity: 3,
  store_serial_numbers: ['SN-QMH1042-0001', 'SN-QMH1042-0002', 'SN-QMH1042-0003'],
  ...extra,
});

describe('a label for the label printer', () => {
  it.each([
    { title: 'with SKU and model', product: product({ sku: 'QMH-1042', serial_number: 'HL-ID20' }), index: 1 },
    { title: 'without either, and a name far too wide', product: product({ name: 'Extra Long Product Name '.repeat(6) }), index: 2 },
  ])('$title: 732 × 342 with a QR code of its serial', async ({ product: labelled, index }) => {
    const serial = labelled.store_serial_numbers[index];
    const image = await pixelsOf(await renderLabelPng(serial, labelled, index));
    expect([image.width, image.height]).toEqual([LABEL_WIDTH, LABEL_HEIGHT]);
    const code = jsQR(new Uint8ClampedArray(image.data), image.width, image.height);
    expect(code?.data).toBe(serial);
    // The code sits in its square on the left: its top left corner within the 240-pixel square at (20, 51).
    expect(code!.location.topLeftCorner.x).toBeGreaterThanOrEqual(20);
    expect(code!.location.bottomRightCorner.x).toBeLessThanOrEqual(260);
    // The text column holds ink and the label's right margin stays white: the long name was narrowed.
    const inkAt = (x: number, y: number) => image.data[(y * image.width + x) * 4] < 128;
    const row = (y: number, from: number, to: number) => Array.from({ length: to - from }, (_, i) => inkAt(from + i, y));
    expect(row(48, 284, 712).some(Boolean)).toBe(true);
    for (let y = 0; y < LABEL_HEIGHT; y += 3) expect(row(y, 714, 732).some(Boolean)).toBe(false);
  });
});
