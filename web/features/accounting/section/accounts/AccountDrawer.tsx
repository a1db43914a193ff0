import { useT } from '../../../../core/i18n/useT';
import { AccountingDrawer } from '../AccountingDrawer';
import type { AccountInput, JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { AccountDrawerContent } from './AccountDrawerContent';

export interface AccountDrawerProps {
  open: boolean;
  /** None for a new account. */
  account: LedgerAccount | null;
  accounts: readonly LedgerAccount[];
  entries: readonly JournalEntry[];
  onClose: () => void;
  /** Answers once the service saved; fails with its error. */
  onSave: (values: AccountInput, account: LedgerAccount | null) => Promise<void>;
  onToggleActive: (account: LedgerAccount) => Promise<void>;
  onOpenEntry: (entry: JournalEntry) => void;
}

export function AccountDrawer({ open, ...props }: AccountDrawerProps) {
  const { t } = useT('accounting');
  return (
    <AccountingDrawer
      open={open}
      onClose={props.onClose}
      label={props.account ? t('accountDrawer.accountCode', { code: props.account.code }) : t('accountDrawer.newTitle')}
      initialFocus={props.account ? undefined : '#acc-account-name'}
    >
      {/* Keyed by the account, so another account opens in view mode with its own values. */}
      {open && <AccountDrawerContent key={props.account?.id ?? 'new'} {...props} />}
    </AccountingDrawer>
  );
}
