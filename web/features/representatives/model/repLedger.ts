import type { RepActivity, RepSale } from './RepActivity';
import { parseRepDate, repMonthKey } from './repDates';
import { isCountedSale, returnNetValue, saleNetShare, salesById } from './repSaleValues';

/** A payment or return of one representative: when (ms and local month) and its net value. */
export interface RepLedgerEntry {
  at: number;
  month: string;
  value: number;
}

/** One representative's counted sales, the payments on them and its returns, with their dates read once. */
export interface RepLedger {
  sales: { sale: RepSale; at: number }[];
  payments: RepLedgerEntry[];
  returns: RepLedgerEntry[];
  lastSaleAt: string | null;
}

const EMPTY: RepLedger = { sales: [], payments: [], returns: [], lastSaleAt: null };
// Keyed by the lists, not the activity that carries them: a section builds its activity again at each visit, over
// the same lists the session holds.
const ledgers = new WeakMap<RepActivity['sales'], WeakMap<RepActivity['returns'], Map<string, RepLedger>>>();

const entry = (text: string, value: number): RepLedgerEntry => {
  const date = parseRepDate(text);
  return { at: date.getTime(), month: repMonthKey(date), value };
};

// One pass over the whole activity; every representative's figures then read only its own entries.
function buildLedgers(activity: RepActivity): Map<string, RepLedger> {
  const byRep = new Map<string, RepLedger>();
  const ledgerFor = (id: string) => {
    let ledger = byRep.get(id);
    if (!ledger) byRep.set(id, (ledger = { sales: [], payments: [], returns: [], lastSaleAt: null }));
    return ledger;
  };
  for (const sale of activity.sales) {
    if (!isCountedSale(sale)) continue;
    const ledger = ledgerFor(sale.representativeId);
    ledger.sales.push({ sale, at: parseRepDate(sale.invoiceDate).getTime() });
    if (ledger.lastSaleAt === null || sale.invoiceDate > ledger.lastSaleAt) ledger.lastSaleAt = sale.invoiceDate;
    const share = saleNetShare(sale);
    for (const payment of sale.payments) ledger.payments.push(entry(payment.paidAt, payment.amount * share));
  }
  const byId = salesById(activity.sales);
  for (const line of activity.returns) ledgerFor(line.representativeId).returns.push(entry(line.returnedAt, returnNetValue(line, byId)));
  return byRep;
}

/** The representative's ledger of this activity, built once per pair of lists (lists are never changed in place). */
export function repLedger(activity: RepActivity, representativeId: string): RepLedger {
  let withSales = ledgers.get(activity.sales);
  if (!withSales) ledgers.set(activity.sales, (withSales = new WeakMap()));
  let byRep = withSales.get(activity.returns);
  if (!byRep) withSales.set(activity.returns, (byRep = buildLedgers(activity)));
  return byRep.get(representativeId) ?? EMPTY;
}
