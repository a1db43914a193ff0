import type { FiscalPeriod, JournalEntry, JournalLine, LedgerAccount } from '../model/LedgerRecords';

export function anAccount(fields: Partial<LedgerAccount> & Pick<LedgerAccount, 'code'>): LedgerAccount {
  return {
    id: `acc-${fields.code}`,
    name: `Account ${fields.code}`,
    type: 'expense',
    subtype: 'operating_expense',
    parentId: null,
    isDefault: false,
    isActive: true,
    rowVersion: 1,
    createdAt: '2026-01-01T00:00:00.000Z',
    updatedAt: '2026-01-01T00:00:00.000Z',
    ...fields,
  };
}

/** A line by account code: a positive amount debits, a negative one credits. */
export function aLine(code: string, amount: number, memo = ''): JournalLine {
  return { id: `jl-${code}-${amount}`, accountId: `acc-${code}`, debit: amount > 0 ? amount : 0, credit: amount < 0 ? -amount : 0, memo };
}

export function anEntry(fields: Partial<JournalEntry> & Pick<JournalEntry, 'id'>): JournalEntry {
  return {
    number: `JE-${fields.id}`,
    date: '2026-03-10',
    description: `Entry ${fields.id}`,
    status: 'Posted',
    linkedType: null,
    linkedId: null,
    linkedLabel: null,
    reversesId: null,
    reversedById: null,
    createdBy: '',
    createdAt: '2026-03-10T09:00:00.000Z',
    updatedAt: '2026-03-10T09:00:00.000Z',
    lines: [],
    ...fields,
  };
}

export function aPeriod(start: string, end: string, isClosed: boolean): FiscalPeriod {
  return { id: `p-${start}`, fiscalYearId: 'fy', start, end, isClosed };
}
