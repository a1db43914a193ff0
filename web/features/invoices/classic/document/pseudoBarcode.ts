interface CanvasRect {
  type: 'rect';
  x: number;
  y: number;
  w: number;
  h: number;
  color: string;
}

/** Four module widths per character, from its code's parity and divisibility by 3 and 5. */
export function pseudoBarcodeModules(text: string): number[] {
  return [...text].flatMap((character) => {
    const code = character.charCodeAt(0);
    return [code % 2 === 0 ? 2 : 1, 1, code % 3 === 0 ? 2 : 1, code % 5 === 0 ? 2 : 1];
  });
}

/** A decorative bar pattern drawn from the text, scaled to fill the width exactly; no scanner reads it. */
export function pseudoBarcode(text: string, width = 140, height = 30) {
  const modules = pseudoBarcodeModules(text);
  const scale = width / modules.reduce((sum, module) => sum + module, 0);
  const canvas: CanvasRect[] = [];
  let x = 0;
  modules.forEach((module, k) => {
    const w = module * scale;
    if (k % 2 === 0) canvas.push({ type: 'rect', x, y: 0, w, h: height, color: '#000000' });
    x += w;
  });
  return { canvas, width, height };
}
