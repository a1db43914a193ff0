import { Loader2 } from 'lucide-react';
import { ERROR_BOX } from '../../../core/classic/classicButtons';
import { PANEL } from '../../../core/classic/classicPageStyles';
import { formatUsd } from '../../../core/money/formatUsd';
import { statisticsFigures } from './statisticsFigures';
import { CategoryPanel, RevenueTrendPanel, StatusBreakdownPanel, TopProductsPanel } from './StatisticsPanels';
import { useStatisticsPage } from './useStatisticsPage';

function Card({ label, value, note }: { label: string; value: string; note: string }) {
  return (
    <div className={PANEL}>
      <p className="text-sm font-medium text-slate-600">{label}</p>
      <p className="mt-2 text-2xl font-semibold text-slate-900">{value}</p>
      <p className="mt-1 text-xs text-slate-500">{note}</p>
    </div>
  );
}

/** The older statistics page: figures computed here from the products, up to 200 invoices and the service's trend. */
export function StatisticsPage() {
  const { data, loading, error } = useStatisticsPage();
  if (loading)
    return (
      <div className="flex min-h-[50vh] items-center justify-center" role="status" aria-label="Loading statistics">
        <Loader2 className="animate-spin text-slate-500" size={28} aria-hidden="true" />
      </div>
    );
  const figures = statisticsFigures(data.products, data.invoices);
  return (
    <div className="flex flex-col gap-6">
      <header>
        <h1 className="text-2xl font-semibold text-primary-darkest">Statistics &amp; Analytics</h1>
        <p className="mt-1 text-sm text-slate-600">Business performance based on real data</p>
      </header>
      {error && (
        <p className={ERROR_BOX} role="alert">
          {error}
        </p>
      )}
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2 xl:grid-cols-4">
        <Card label="Total Revenue" value={formatUsd(figures.paidRevenue)} note={`${figures.paidCount} paid invoices`} />
        <Card label="Total Invoices" value={String(figures.invoiceCount)} note={`Avg value: ${figures.averageValue === null ? '—' : formatUsd(figures.averageValue)}`} />
        <Card label="Inventory Value" value={formatUsd(figures.inventoryValue)} note={`${data.products.length} products, ${figures.units} units`} />
        <Card label="Products Tracked" value={String(data.products.length)} note="Across all inventory categories" />
      </div>
      {data.trend && data.trend.aggregates?.length > 0 && <RevenueTrendPanel trend={data.trend} />}
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
        <StatusBreakdownPanel figures={figures} />
        <CategoryPanel figures={figures} />
        <TopProductsPanel figures={figures} />
      </div>
    </div>
  );
}
