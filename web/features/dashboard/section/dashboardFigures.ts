import { localDateIso } from '../../../core/dates/localDateIso';
import { inventoryTotals, type Product } from '../../inventory/index';
import type { DashboardSnapshot } from '../model/DashboardSnapshot';
import { monthRevenue } from '../rules/revenueSeries';
import { unitsInTransit } from '../rules/unitsInTransit';

export interface DashboardFigures {
  totals: ReturnType<typeof inventoryTotals>;
  openInvoices: number;
  overdue: number;
  inTransit: number;
  month: ReturnType<typeof monthRevenue>;
  stock: Record<'inStock' | 'lowStock' | 'outOfStock', number>;
  healthMax: number;
}

const countOf = (products: readonly Product[], status: Product['status']) => products.filter((product) => product.status === status).length;

/** Everything the cards, the attention rows and the health panel show, from one snapshot. */
export function dashboardFigures(snapshot: DashboardSnapshot, now: Date = new Date()): DashboardFigures {
  const stock = {
    inStock: countOf(snapshot.inventory, 'In stock'),
    lowStock: countOf(snapshot.inventory, 'Low stock'),
    outOfStock: countOf(snapshot.inventory, 'Out of stock'),
  };
  return {
    totals: inventoryTotals(snapshot.inventory),
    openInvoices: snapshot.invoices.filter((row) => row.financialStatus === 'Sent' || row.financialStatus === 'Overdue').length,
    overdue: snapshot.invoices.filter((row) => row.financialStatus === 'Overdue').length,
    inTransit: unitsInTransit(snapshot.shipments),
    month: monthRevenue(snapshot.invoices, localDateIso(now).slice(0, 7)),
    stock,
    healthMax: Math.max(1, stock.inStock, stock.lowStock, stock.outOfStock),
  };
}
