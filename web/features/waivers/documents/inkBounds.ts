export interface InkBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

const INK_ALPHA = 16;
const MARGIN = 4;

/** Where a picture holds ink (alpha above 16), widened by 4 pixels within it; the whole picture without ink. */
export function inkBounds(image: CanvasImageSource & { width: number; height: number }): InkBox {
  const whole = { x: 0, y: 0, width: image.width, height: image.height };
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const context = canvas.getContext('2d');
  if (!context) return whole;
  let pixels: Uint8ClampedArray;
  try {
    context.drawImage(image, 0, 0);
    pixels = context.getImageData(0, 0, image.width, image.height).data;
  } catch {
    return whole;
  }
  let left = image.width;
  let right = -1;
  let top = image.height;
  let bottom = -1;
  for (let y = 0; y < image.height; y += 1) {
    for (let x = 0; x < image.width; x += 1) {
      if (pixels[(y * image.width + x) * 4 + 3] <= INK_ALPHA) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      if (y > bottom) bottom = y;
    }
  }
  if (right < 0) return whole;
  const x = Math.max(0, left - MARGIN);
  const y = Math.max(0, top - MARGIN);
  return { x, y, width: Math.min(image.width - 1, right + MARGIN) - x + 1, height: Math.min(image.height - 1, bottom + MARGIN) - y + 1 };
}
