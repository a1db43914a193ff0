/** The attributes with a value that is text with something other than blanks, in the record's order. */
export function shownAttributes(attributes: Record<string, unknown> | null | undefined): Array<[string, string]> {
  return Object.entries(attributes ?? {}).filter((entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1].trim() !== '');
}
