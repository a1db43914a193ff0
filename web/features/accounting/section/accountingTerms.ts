import type { AccountType } from '../model/LedgerRecords';
import { accountingText } from '../rules/accountingText';

export type AccountingTerm = 'debit' | 'post' | 'reverse' | 'cogs' | 'receivable' | 'payable' | 'fiscalPeriod' | 'accountCode';

/** What an info hint explains about a word of bookkeeping, in the language shown. */
export const accountingTerm = (term: AccountingTerm): string => accountingText(`term.${term}`);

export const accountTypeHint = (type: AccountType): string => accountingText(`typeHint.${type}`);
