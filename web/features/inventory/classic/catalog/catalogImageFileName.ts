const WITH_EXTENSION = /\.[a-z0-9]+$/i;

/** The URL's last path segment when it has an extension, decoded; otherwise a numbered JPEG name. */
export function catalogImageFileName(url: string, index: number): string {
  const fallback = `catalog-image-${index + 1}.jpg`;
  try {
    const segment = new URL(url).pathname.split('/').filter(Boolean).at(-1);
    return segment && WITH_EXTENSION.test(segment) ? decodeURIComponent(segment) : fallback;
  } catch {
    return fallback;
  }
}
