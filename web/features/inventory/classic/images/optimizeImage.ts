import { jpegFileName } from './jpegFileName';
import { OptimizeError } from './OptimizeError';

export interface OptimizedImage {
  blob: Blob;
  fileName: string;
  width: number;
  height: number;
}

const TARGET_BYTES = 500 * 1024;
const MAX_PASSES = 6;
const START_SIDE = 1600;
const START_QUALITY = 0.82;
const MIN_QUALITY = 0.6;

function encodeJpeg(image: ImageBitmap, width: number, height: number, quality: number): Promise<Blob> {
  if (typeof document === 'undefined') throw new OptimizeError('Canvas is not available in this environment');
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { alpha: false });
  if (!context) throw new OptimizeError('Failed to acquire a 2D canvas context');
  context.drawImage(image, 0, 0, width, height);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new OptimizeError('Failed to encode the image as JPEG'))), 'image/jpeg', quality),
  );
}

async function decode(file: Blob): Promise<ImageBitmap> {
  let image: ImageBitmap;
  try {
    image = await createImageBitmap(file, { imageOrientation: 'from-image' });
  } catch (cause) {
    throw new OptimizeError('Failed to decode the selected image', { cause });
  }
  if (!image.width || !image.height) {
    image.close();
    throw new OptimizeError('Decoded image has no pixels');
  }
  return image;
}

/**
 * Re-encodes a photo as a JPEG of at most 1600 px on its longer side, lowering quality and then size until it
 * fits 500 KiB or six passes have run; never returns more bytes than the file itself.
 */
export async function optimizeImage(file: File): Promise<OptimizedImage> {
  const image = await decode(file);
  try {
    let side = START_SIDE;
    let quality = START_QUALITY;
    let best: { blob: Blob; width: number; height: number } | undefined;
    for (let pass = 0; pass < MAX_PASSES; pass++) {
      const scale = Math.min(1, side / Math.max(image.width, image.height));
      const width = Math.max(1, Math.round(image.width * scale));
      const height = Math.max(1, Math.round(image.height * scale));
      const blob = await encodeJpeg(image, width, height, quality);
      if (!best || blob.size < best.blob.size) best = { blob, width, height };
      if (blob.size <= TARGET_BYTES) break;
      if (quality - 0.05 >= MIN_QUALITY) quality = Math.round((quality - 0.05) * 100) / 100;
      else if (side > 1) {
        quality = MIN_QUALITY;
        side = Math.max(1, Math.floor(side * 0.85));
      } else break;
    }
    if (!best) throw new OptimizeError('Failed to produce an optimized image');
    const fileName = jpegFileName(file.name);
    if (best.blob.size > file.size) {
      return { blob: new Blob([file], { type: file.type || 'image/jpeg' }), fileName, width: image.width, height: image.height };
    }
    return { blob: best.blob, fileName, width: best.width, height: best.height };
  } finally {
    image.close();
  }
}
