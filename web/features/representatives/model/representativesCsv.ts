import { spreadsheetText } from '../../../core/csv/spreadsheetText';
import type { Representative } from './Representative';
import type { RepPerformance } from './RepActivity';
import { repRoleLabel } from './repRoleLabel';
import { repStatusLabel } from './repStatusLabel';
import { repText } from './repText';

export interface RepresentativeRow {
  representative: Representative;
  metrics: RepPerformance;
}

const COLUMNS = ['name', 'email', 'phone', 'role', 'status', 'sales', 'collected', 'returned', 'outstanding', 'invoices', 'target', 'attainment', 'commissionRate', 'commission'];

const quoted = (value: string) => `"${value.replaceAll('"', '""')}"`;

const money = (amount: number) => amount.toFixed(2);

function cells({ representative: r, metrics: m }: RepresentativeRow): string[] {
  return [
    spreadsheetText(r.name),
    spreadsheetText(r.email),
    spreadsheetText(r.phone),
    spreadsheetText(repRoleLabel(r.role)),
    spreadsheetText(repStatusLabel(r.status)),
    money(m.sales),
    money(m.collected),
    money(m.returned),
    money(m.outstanding),
    String(m.invoiceCount),
    money(m.target),
    m.attainment === null ? '' : String(Math.round(m.attainment * 100)),
    m.commissionRate === null ? repText('csv.varied') : String(m.commissionRate),
    money(m.commission),
  ];
}

/** The rows as CSV, every field quoted, lines joined by line feeds. */
export function representativesCsv(rows: readonly RepresentativeRow[]): string {
  const header = COLUMNS.map((column) => repText(`csv.${column}`));
  return [header, ...rows.map(cells)].map((line) => line.map(quoted).join(',')).join('\n');
}
