import { code128Bars } from '../../../core/documents/code128Bars';

export const BARCODE_WIDTH = 150;
export const BARCODE_HEIGHT = 35;

/** The CODE128 of the text as black bars, quiet zones included, scaled so the whole pattern is 150 pt wide. */
export function invoiceBarcode(text: string): object {
  const bars = code128Bars(text);
  const scale = BARCODE_WIDTH / bars.width;
  return {
    canvas: bars.rects.map((bar) => ({ type: 'rect', x: bar.x * scale, y: 0, w: bar.width * scale, h: BARCODE_HEIGHT, color: '#000000' })),
  };
}
