/** The write side sends the name as the first line of the sales description; split it off again. */
export function descriptionFromSales(sales: string | null | undefined, name: string | null | undefined): string | undefined {
  if (!sales) return undefined;
  const [first, ...rest] = sales.split('\n');
  if (first.trim() !== (name ?? '').trim()) return sales;
  const description = rest.join('\n').trim();
  return description || undefined;
}
