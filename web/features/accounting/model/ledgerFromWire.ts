import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type {
  AccountSubtype,
  AccountType,
  BalanceSheetTotals,
  FiscalPeriod,
  FiscalYear,
  JournalEntry,
  LedgerAccount,
  LinkedSource,
  ProfitAndLossTotals,
} from './LedgerRecords';

// Wire records as the service sends them; any field may be missing or null.
type Wire = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === 'string' ? value : value === null || value === undefined ? '' : String(value));
const textOrNull = (value: unknown): string | null => (value === null || value === undefined ? null : text(value));
const stamp = (value: unknown): string => text(normalizeUtcTimestamp(value));

export function accountFromWire(wire: Wire): LedgerAccount {
  return {
    id: text(wire.id),
    code: text(wire.account_code),
    name: text(wire.name),
    type: wire.account_type as AccountType,
    subtype: wire.account_subtype as AccountSubtype,
    parentId: textOrNull(wire.parent_account_id),
    isDefault: wire.is_default === true,
    isActive: wire.is_active === true,
    rowVersion: numberOrZero(wire.row_version),
    createdAt: stamp(wire.created_at),
    updatedAt: stamp(wire.updated_at),
  };
}

/** One entry on its own: who reverses it is known only from the whole list. */
export function entryFromWire(wire: Wire): JournalEntry {
  const lines = Array.isArray(wire.lines) ? (wire.lines as Wire[]) : [];
  return {
    id: text(wire.id),
    number: text(wire.entry_number),
    date: text(wire.entry_date),
    description: text(wire.description),
    status: wire.status === 'posted' ? 'Posted' : 'Draft',
    linkedType: textOrNull(wire.linked_entity_type) as LinkedSource | null,
    linkedId: textOrNull(wire.linked_entity_id),
    linkedLabel: textOrNull(wire.linked_entity_label),
    reversesId: textOrNull(wire.reverses_entry_id),
    reversedById: null,
    createdBy: text(wire.created_by_name),
    createdAt: stamp(wire.created_at),
    updatedAt: stamp(wire.updated_at),
    lines: lines.map((line) => ({
      id: text(line.id),
      accountId: text(line.account_id),
      debit: numberOrZero(line.debit),
      credit: numberOrZero(line.credit),
      memo: text(line.memo),
    })),
  };
}

/**
 * The service's list, oldest first, as the journal shows it: newest first, each reversed entry knowing
 * its reversal (the first the service sent, should there be several).
 */
export function entriesFromWire(wires: readonly Wire[]): JournalEntry[] {
  const entries = wires.map(entryFromWire);
  const reversedBy = new Map<string, string>();
  for (const entry of entries) if (entry.reversesId && !reversedBy.has(entry.reversesId)) reversedBy.set(entry.reversesId, entry.id);
  return entries.map((entry) => ({ ...entry, reversedById: reversedBy.get(entry.id) ?? null })).reverse();
}

export const fiscalYearFromWire = (wire: Wire): FiscalYear => ({ id: text(wire.id), label: text(wire.year_label), startMonth: numberOrZero(wire.start_month) });

export const fiscalPeriodFromWire = (wire: Wire): FiscalPeriod => ({
  id: text(wire.id),
  fiscalYearId: text(wire.fiscal_year_id),
  start: text(wire.period_start),
  end: text(wire.period_end),
  isClosed: wire.is_closed === true,
});

export const profitAndLossFromWire = (wire: Wire): ProfitAndLossTotals => ({
  start: text(wire.start_date),
  end: text(wire.end_date),
  totalIncome: numberOrZero(wire.total_income),
  totalExpense: numberOrZero(wire.total_expense),
  netIncome: numberOrZero(wire.net_income),
});

export const balanceSheetFromWire = (wire: Wire): BalanceSheetTotals => ({
  asOf: text(wire.as_of_date),
  totalAssets: numberOrZero(wire.total_assets),
  totalLiabilities: numberOrZero(wire.total_liabilities),
  totalEquity: numberOrZero(wire.total_equity),
});
