/** A code field keeps at most six digits, whatever is typed or pasted. */
export function digitsOnly(text: string): string {
  return text.replace(/\D/g, '').slice(0, 6);
}
