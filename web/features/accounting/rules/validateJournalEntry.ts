import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type { FiscalPeriod, JournalEntryInput, LedgerAccount } from '../model/LedgerRecords';
import { entryTotals, periodForDate } from './entryRules';
import { problemTexts, type FieldProblems } from './fieldProblems';

/** The key the closed-period refusal is filed under; services tell it apart from the other refusals by it. */
export const CLOSED_PERIOD_KEY = 'validation.closedPeriod';

const isEffective = (line: JournalEntryInput['lines'][number]) => Boolean(line.accountId) || numberOrZero(line.debit) !== 0 || numberOrZero(line.credit) !== 0;

/**
 * Checks in a fixed order, so the first message is the one a service reports: date, description, line
 * count, each line (account before amount), balance, closed period. Blank lines keep the others' numbers.
 */
export function journalEntryProblems(input: JournalEntryInput, accounts: readonly LedgerAccount[], periods: readonly FiscalPeriod[]): FieldProblems {
  const errors: FieldProblems = {};
  if (!input.date) errors.date = { key: 'validation.entryDate' };
  if (isBlank(input.description)) errors.description = { key: 'validation.description' };
  const effective = input.lines.map((line, index) => ({ line, index })).filter(({ line }) => isEffective(line));
  if (effective.length < 2) errors.lines = { key: 'validation.twoLines' };
  for (const { line, index } of effective) {
    const number = index + 1;
    const account = accounts.find((candidate) => candidate.id === line.accountId);
    if (!account) errors[`lines.${index}.accountId`] = { key: 'validation.lineAccount', values: { number } };
    else if (!account.isActive) errors[`lines.${index}.accountId`] = { key: 'validation.inactive', values: { name: account.name } };
    const debit = numberOrZero(line.debit);
    const credit = numberOrZero(line.credit);
    const amountKey = `lines.${index}.debit`;
    if (debit < 0 || credit < 0) errors[amountKey] = { key: 'validation.negative', values: { number } };
    else if (debit > 0 && credit > 0) errors[amountKey] = { key: 'validation.bothSides', values: { number } };
    else if (debit === 0 && credit === 0) errors[amountKey] = { key: 'validation.noAmount', values: { number } };
  }
  if (!Object.keys(errors).some((key) => key.startsWith('lines'))) {
    const totals = entryTotals(effective.map(({ line }) => line));
    if (totals.debit === 0) errors.balance = { key: 'validation.noAmounts' };
    else if (totals.difference !== 0) errors.balance = { key: 'validation.unbalanced' };
  }
  if (!errors.date && input.post && periodForDate(input.date, periods)?.isClosed) errors.date = { key: CLOSED_PERIOD_KEY };
  return errors;
}

export function validateJournalEntry(input: JournalEntryInput, accounts: readonly LedgerAccount[], periods: readonly FiscalPeriod[]): FieldErrors {
  return problemTexts(journalEntryProblems(input, accounts, periods));
}
