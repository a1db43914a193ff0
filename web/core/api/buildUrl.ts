export type QueryParams = Record<string, unknown>;

/** Joins base and path as they are; params are encoded in insertion order (space as "+"). */
export function buildUrl(base: string, path: string, params?: QueryParams): string {
  if (!params) return base + path;
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(params)) query.append(name, String(value));
  const text = query.toString();
  return text ? `${base}${path}?${text}` : base + path;
}
