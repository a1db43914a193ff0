import type { PendingImage } from '../images/PendingImage';

export const pendingImagesOf = (files: File[]): PendingImage[] =>
  files.map((file) => ({ id: crypto.randomUUID(), file, previewUrl: URL.createObjectURL(file) }));

export const revokePendingImages = (images: PendingImage[]) => images.forEach((image) => URL.revokeObjectURL(image.previewUrl));
