/** Sorted by name ignoring case and accents; the list given stays as it was. */
export function byNameInsensitive<T extends { name: string }>(list: readonly T[]): T[] {
  return [...list].sort((a, b) => a.name.localeCompare(b.name, undefined, { sensitivity: 'base' }));
}
