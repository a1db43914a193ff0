export function auditScopeLabel(scope: string | null | undefined, category: string | null | undefined): string {
  if (!scope) return '—';
  if (scope === 'all') return 'All products';
  if (scope !== 'category') return scope;
  const name = category?.trim();
  return name ? `Category: ${name}` : 'Category';
}
