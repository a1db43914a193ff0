import type { PdfContent, PdfNode } from '../../../../core/documents/pdf/pdfNode';

interface BoxLook {
  borderWidth: number;
  borderColor: string;
  padding: [number, number, number, number];
  fill?: string;
}

/** A one-cell table drawn as a framed box around the given stack. */
export function pdfBox(stack: PdfContent[], look: BoxLook, extra: PdfNode = {}): PdfNode {
  const [left, top, right, bottom] = look.padding;
  return {
    table: { widths: ['*'], body: [[{ stack, ...(look.fill ? { fillColor: look.fill } : {}) }]] },
    layout: {
      hLineWidth: () => look.borderWidth,
      vLineWidth: () => look.borderWidth,
      hLineColor: () => look.borderColor,
      vLineColor: () => look.borderColor,
      paddingLeft: () => left,
      paddingRight: () => right,
      paddingTop: () => top,
      paddingBottom: () => bottom,
    },
    ...extra,
  };
}

export const plainBox = (stack: PdfContent[], padding = 8, extra: PdfNode = {}) =>
  pdfBox(stack, { borderWidth: 0.5, borderColor: '#dddddd', padding: [padding, padding, padding, padding] }, extra);

export const pdfRule = (width: number, color: string, margin: [number, number, number, number], lineWidth = 0.5) => ({
  canvas: [{ type: 'line', x1: 0, y1: 0, x2: width, y2: 0, lineWidth, lineColor: color }],
  margin,
});
