export const LOGO_MIME_TYPES: readonly string[] = ['image/png', 'image/jpeg', 'image/webp'];

export const LOGO_MAX_BYTES = 2 * 1024 * 1024;
