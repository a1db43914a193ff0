const NUMBERED = /^CUST-(\d+)$/;

/** One above the highest stored number, so an id freed by a delete is never handed out again while a higher one exists. */
export function nextCustomerId(ids: readonly string[]): string {
  const highest = ids.reduce((max, id) => Math.max(max, Number(NUMBERED.exec(id)?.[1] ?? 0)), 0);
  return `CUST-${String(highest + 1).padStart(4, '0')}`;
}
