import { ACCOUNT_TYPES, type LedgerAccount } from '../model/LedgerRecords';
import { accountLabel, accountTypeLabel } from './ledgerLabels';

/** A select's accounts as "code · name", optionally under their type's label. */
export function AccountOptions({ accounts, grouped = false }: { accounts: readonly LedgerAccount[]; grouped?: boolean }) {
  const options = (list: readonly LedgerAccount[]) =>
    list.map((account) => (
      <option key={account.id} value={account.id}>
        {accountLabel(account)}
      </option>
    ));
  if (!grouped) return <>{options(accounts)}</>;
  return (
    <>
      {ACCOUNT_TYPES.map((type) => {
        const group = accounts.filter((account) => account.type === type);
        return (
          group.length > 0 && (
            <optgroup key={type} label={accountTypeLabel(type)}>
              {options(group)}
            </optgroup>
          )
        );
      })}
    </>
  );
}
