import { LOGO_MAX_BYTES, LOGO_MIME_TYPES } from './logoLimits';

/** The message that refuses the file, or null when it may be uploaded. The type is tested first. */
export function validateLogoFile(file: { type: string; size: number }): string | null {
  if (!LOGO_MIME_TYPES.includes(file.type)) return 'Use a PNG, JPEG or WebP image.';
  if (file.size > LOGO_MAX_BYTES) return 'The logo must be 2 MB or smaller.';
  return null;
}
