import { stockBadgeKind } from './stockBadgeKind';

const BADGES = {
  'out-of-stock': { label: 'Out of Stock', tone: 'border-slate-300 bg-slate-100 text-slate-600' },
  'low-stock': { label: 'Low Stock', tone: 'border-red-300 bg-red-50 text-red-700' },
  'in-stock': { label: 'In Stock', tone: 'border-emerald-300 bg-emerald-50 text-emerald-700' },
} as const;

export function StockBadge({ quantity, reorderPoint }: { quantity: number; reorderPoint?: number | null }) {
  const badge = BADGES[stockBadgeKind(quantity, reorderPoint)];
  return <span className={`shrink-0 rounded-full border px-2 py-0.5 text-xs font-semibold ${badge.tone}`}>{badge.label}</span>;
}
