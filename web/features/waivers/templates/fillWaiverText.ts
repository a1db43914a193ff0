const PLACEHOLDER = /\{(\w+)\}/g;

/** A clause's printable text: placeholders filled, no blank left before a full stop or at the ends. */
export function fillWaiverText(text: string, values: Readonly<Record<string, string | undefined>>, business: string): string {
  return text
    .replace(PLACEHOLDER, (_, key: string) => (key === 'business' ? business : Object.hasOwn(values, key) ? (values[key] ?? '').trim() : ''))
    .replace(/\s+\./g, '.')
    .trim();
}
