/** Records sorted by their `createdAt` text, latest first; equal times keep their order. */
export function newestCreatedFirst<T extends { createdAt: string }>(records: readonly T[]): T[] {
  return [...records].sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}
