/** New local ids: a prefix, the time in base 36 and four random base-36 characters. */
export function localId(prefix: string, now: number = Date.now()): string {
  const random = Math.floor(Math.random() * 36 ** 4).toString(36).padStart(4, '0');
  return `${prefix}-${now.toString(36)}${random}`;
}
