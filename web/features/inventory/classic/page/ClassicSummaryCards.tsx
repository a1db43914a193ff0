import type { SummaryFigures } from './summaryFigures';

function SummaryCard({ title, value, note, tone }: { title: string; value: number; note?: string; tone: string }) {
  return (
    <section aria-label={title} className="flex-1 rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      <h2 className="text-sm font-medium text-slate-500">{title}</h2>
      <p className={`mt-1 text-3xl font-bold ${tone}`}>{value}</p>
      {note && <p className="text-sm text-slate-500">{note}</p>}
    </section>
  );
}

export function ClassicSummaryCards({ figures }: { figures: SummaryFigures }) {
  return (
    <div className="flex flex-col gap-4 sm:flex-row">
      <SummaryCard title="Total Items" value={figures.totalUnits} note={`${figures.totalProducts} products`} tone="text-primary-darkest" />
      <SummaryCard title="Low Stock" value={figures.lowStock} tone="text-red-600" />
      <SummaryCard title="Out of Stock" value={figures.outOfStock} tone="text-slate-500" />
    </div>
  );
}
