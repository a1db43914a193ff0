const MAX_ALT_CHARS = 125;

/** Alternative text for a picture: trimmed, never empty (a single blank), at most 125 characters. */
export function clampAltText(text: string): string {
  const trimmed = text.trim();
  if (!trimmed) return ' ';
  return trimmed.length > MAX_ALT_CHARS ? trimmed.slice(0, MAX_ALT_CHARS) : trimmed;
}
