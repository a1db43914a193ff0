/** Thin grey lines around a single cell; the content keeps its own margins. */
export const BOX_FRAME = {
  hLineWidth: () => 0.5,
  vLineWidth: () => 0.5,
  hLineColor: () => '#dddddd',
  vLineColor: () => '#dddddd',
  paddingLeft: () => 0,
  paddingRight: () => 0,
  paddingTop: () => 0,
  paddingBottom: () => 0,
};

export function boxed(stack: object[], width: number | string, margin: number): object {
  return { width, table: { widths: ['*'], body: [[{ stack, margin: [margin, margin, margin, margin] }]] }, layout: BOX_FRAME };
}

/** A horizontal line of the given length. */
export function rule(length: number, color: string, margin: [number, number, number, number]): object {
  return { canvas: [{ type: 'line', x1: 0, y1: 0, x2: length, y2: 0, lineWidth: 0.5, lineColor: color }], margin };
}
