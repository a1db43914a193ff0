import type { FiscalPeriod, FiscalYear, JournalEntry, LedgerAccount } from './LedgerRecords';

/** A store's whole local ledger, stored as one value; entries newest first. */
export interface LedgerState {
  accounts: LedgerAccount[];
  entries: JournalEntry[];
  years: FiscalYear[];
  periods: FiscalPeriod[];
}

export function isLedgerState(value: unknown): value is LedgerState {
  if (value === null || typeof value !== 'object') return false;
  const state = value as Record<string, unknown>;
  return ['accounts', 'entries', 'years', 'periods'].every((member) => Array.isArray(state[member]));
}
