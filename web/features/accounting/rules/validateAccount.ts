import type { FieldErrors } from '../../../core/forms/fieldErrors';
import type { AccountInput, LedgerAccount } from '../model/LedgerRecords';
import { problemTexts, type FieldProblems } from './fieldProblems';

const CODE_FORMAT = /^\d{3,6}$/;

/** `editingId` leaves the account being edited out of the uniqueness checks. */
export function accountProblems(values: Pick<AccountInput, 'code' | 'name'>, accounts: readonly LedgerAccount[], editingId?: string | null): FieldProblems {
  const errors: FieldProblems = {};
  const others = accounts.filter((account) => account.id !== editingId);
  const name = values.name.trim().toLowerCase();
  const code = values.code.trim();
  if (!name) errors.name = { key: 'validation.accountName' };
  if (!code) errors.code = { key: 'validation.accountCode' };
  else if (!CODE_FORMAT.test(code)) errors.code = { key: 'validation.codeFormat' };
  else if (others.some((account) => account.code === code)) errors.code = { key: 'validation.codeTaken' };
  if (name && others.some((account) => account.name.toLowerCase() === name)) errors.name = { key: 'validation.nameTaken' };
  return errors;
}

export function validateAccount(values: Pick<AccountInput, 'code' | 'name'>, accounts: readonly LedgerAccount[], editingId?: string | null): FieldErrors {
  return problemTexts(accountProblems(values, accounts, editingId));
}
