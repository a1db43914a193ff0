/** The name of a re-encoded photo: the extension (after a dot that is not the first character) becomes ".jpg". */
export function jpegFileName(name: string): string {
  const trimmed = name.trim();
  if (!trimmed) return 'image.jpg';
  const dot = trimmed.lastIndexOf('.');
  return `${dot > 0 ? trimmed.slice(0, dot) : trimmed}.jpg`;
}
