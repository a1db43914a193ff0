import { inkBounds } from './inkBounds';

/** Three times the PDF's 220 × 46 pt signature slot. */
export const SIGNATURE_CROP = { width: 660, height: 138 };

function loadImage(dataUrl: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('The signature image could not be loaded.'));
    image.src = dataUrl;
  });
}

/** The signature's ink, scaled into the slot at its left edge and flush with its bottom, as a PNG data URL. */
export async function cropSignatureImage(dataUrl: string): Promise<string> {
  const image = await loadImage(dataUrl);
  const box = inkBounds(image);
  const canvas = document.createElement('canvas');
  canvas.width = SIGNATURE_CROP.width;
  canvas.height = SIGNATURE_CROP.height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('No canvas context');
  const scale = Math.min(SIGNATURE_CROP.width / box.width, SIGNATURE_CROP.height / box.height);
  const width = box.width * scale;
  const height = box.height * scale;
  context.drawImage(image, box.x, box.y, box.width, box.height, 0, SIGNATURE_CROP.height - height, width, height);
  return canvas.toDataURL('image/png');
}
