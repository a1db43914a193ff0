/** Most SKUs one product search sends. */
export const MAX_SKU_FILTER = 200;
export const MAX_PRODUCT_IMAGES = 5;
export const PRODUCT_IMAGE_TYPES: readonly string[] = ['image/jpeg', 'image/png', 'image/webp'];
/** Smaller files are uploaded as chosen. */
export const KEEP_PRODUCT_IMAGE_BYTES = 512 * 1024;
export const MAX_PRODUCT_IMAGE_SIDE = 1600;
export const MAX_PRODUCT_IMAGE_BYTES = 10 * 1024 * 1024;
export const PRODUCT_IMAGE_QUALITY = 0.85;
