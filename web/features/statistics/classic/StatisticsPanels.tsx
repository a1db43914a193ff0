import type { ReactNode } from 'react';
import { PANEL, PANEL_TITLE } from '../../../core/classic/classicPageStyles';
import { formatUsd } from '../../../core/money/formatUsd';
import { numberOrZero } from '../../../core/money/numberOrZero';
import { stockValue, trendBarWidths, type StatisticsFigures } from './statisticsFigures';
import type { RevenueTrend } from './statisticsRecords';

const STATUS_COLOURS: Record<string, string> = {
  draft: 'bg-slate-400',
  sent: 'bg-blue-500',
  paid: 'bg-emerald-500',
  overdue: 'bg-red-500',
  cancelled: 'bg-slate-600',
};

const share = (part: number, whole: number) => (whole > 0 ? (part / whole) * 100 : 0);

function Bar({ percent, colour }: { percent: number; colour: string }) {
  return (
    <div className="mt-1 h-2 overflow-hidden rounded-full bg-slate-100">
      <div className={`h-full rounded-full ${colour}`} style={{ width: `${percent}%` }} />
    </div>
  );
}

function Panel({ title, aside, children }: { title: string; aside?: ReactNode; children: ReactNode }) {
  return (
    <section className={PANEL} aria-label={title}>
      <div className="mb-4 flex items-baseline justify-between gap-4">
        <h2 className={PANEL_TITLE}>{title}</h2>
        {aside}
      </div>
      {children}
    </section>
  );
}

const Empty = ({ text }: { text: string }) => <p className="text-sm text-slate-500">{text}</p>;

export function RevenueTrendPanel({ trend }: { trend: RevenueTrend }) {
  const widths = trendBarWidths(trend.aggregates);
  return (
    <Panel
      title="Revenue Trend (last 30 days)"
      aside={<span className="text-sm text-slate-600">{`${formatUsd(numberOrZero(trend.total_revenue))} across ${trend.total_transaction_count} transactions`}</span>}
    >
      <ul className="flex flex-col gap-2">
        {trend.aggregates.map((day, index) => (
          <li key={day.id} className="grid grid-cols-[7rem_1fr_7rem] items-center gap-3 text-sm">
            <span className="text-slate-600">{day.business_date}</span>
            <Bar percent={widths[index]} colour="bg-accent-teal" />
            <span className="text-right font-medium text-slate-900">{formatUsd(numberOrZero(day.total_revenue))}</span>
          </li>
        ))}
      </ul>
    </Panel>
  );
}

export function StatusBreakdownPanel({ figures }: { figures: StatisticsFigures }) {
  return (
    <Panel title="Invoice Status Breakdown">
      {figures.invoiceCount === 0 ? (
        <Empty text="No invoices yet" />
      ) : (
        <ul className="flex flex-col gap-3">
          {figures.statuses.map((group) => (
            <li key={group.status} className="text-sm">
              <div className="flex justify-between gap-3">
                <span className="font-medium text-slate-800">{group.status.charAt(0).toUpperCase() + group.status.slice(1)}</span>
                <span className="text-slate-600">{`${group.count} — ${formatUsd(group.total)}`}</span>
              </div>
              <Bar percent={share(group.count, figures.invoiceCount)} colour={STATUS_COLOURS[group.status] ?? 'bg-slate-400'} />
            </li>
          ))}
        </ul>
      )}
    </Panel>
  );
}

export function CategoryPanel({ figures }: { figures: StatisticsFigures }) {
  return (
    <Panel title="Inventory by Category">
      {figures.categories.length === 0 ? (
        <Empty text="No products yet" />
      ) : (
        <ul className="flex flex-col gap-3">
          {figures.categories.map((group) => (
            <li key={group.category} className="text-sm">
              <div className="flex justify-between gap-3">
                <span className="font-medium text-slate-800">{group.category}</span>
                <span className="text-slate-600">{`${group.count} products — ${formatUsd(group.value)}`}</span>
              </div>
              <Bar percent={share(group.value, figures.inventoryValue)} colour="bg-primary-dark" />
            </li>
          ))}
        </ul>
      )}
    </Panel>
  );
}

export function TopProductsPanel({ figures }: { figures: StatisticsFigures }) {
  return (
    <Panel title="Top Products by Inventory Value">
      {figures.topProducts.length === 0 ? (
        <Empty text="No products yet" />
      ) : (
        <ol className="flex flex-col gap-3">
          {figures.topProducts.map((product, index) => (
            <li key={product.product_id} className="flex items-center gap-3 text-sm">
              <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-slate-100 font-semibold text-slate-700">{index + 1}</span>
              <div className="min-w-0 flex-1">
                <p className="truncate font-medium text-slate-900">{product.name}</p>
                <p className="text-xs text-slate-500">{`${product.sku || product.category || ''} — ${product.quantity} units`}</p>
              </div>
              <div className="text-right">
                <p className="font-medium text-slate-900">{formatUsd(stockValue(product))}</p>
                <p className="text-xs text-slate-500">{`${formatUsd(product.price)} each`}</p>
              </div>
            </li>
          ))}
        </ol>
      )}
    </Panel>
  );
}
