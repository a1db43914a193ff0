import { createAccount, deleteAccount, listAccounts, updateAccount } from '../api/classicAccountingApi';
import type { AccountingAccount, ClassicAccountType } from '../model/ClassicAccountingRecords';
import type { BookKind } from './bookKind';

export interface AccountDraft {
  name: string;
  account_type: ClassicAccountType;
}

export const ACCOUNT_BOOK: BookKind<AccountingAccount, AccountDraft> = {
  load: listAccounts,
  idOf: (account) => account.account_id,
  nameOf: (account) => account.name,
  keyOfTransaction: (row) => row.account_id,
  draftOf: (account) => ({ name: account.name, account_type: account.account_type as ClassicAccountType }),
  emptyDraft: { name: '', account_type: 'expense' },
  create: (draft) => createAccount(draft.name, draft.account_type),
  update: (account, draft) => updateAccount(account.account_id, draft.name, draft.account_type),
  remove: (account) => deleteAccount(account.account_id),
  texts: {
    loadFailed: 'Failed to load accounts',
    nameTaken: 'An account with this name already exists.',
    createFailed: 'Failed to create account',
    updateFailed: 'Failed to update account',
    deleteFailed: 'Failed to delete account',
    deleteRefused: 'This account has associated transactions and cannot be deleted.',
  },
};
