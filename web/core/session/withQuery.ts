export type Query = Array<[string, string | number]>;

/** The path with its query, in the given order; no "?" when there is none. */
export function withQuery(path: string, query: Query): string {
  const text = new URLSearchParams(query.map(([name, value]) => [name, String(value)])).toString();
  return text ? `${path}?${text}` : path;
}
