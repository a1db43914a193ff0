// What other domains may use of accounting; everything else stays inside.

// The ledger
export type { LedgerAccount, JournalEntry, FiscalPeriod, FiscalYear } from './model/LedgerRecords';
export type { AccountingService } from './api/AccountingService';
export { createAccountingService } from './api/createAccountingService';
