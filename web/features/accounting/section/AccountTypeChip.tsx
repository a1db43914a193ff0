import type { AccountType } from '../model/LedgerRecords';

export function AccountTypeChip({ type, text }: { type: AccountType; text: string }) {
  return <span className={`acc-type acc-type--${type}`}>{text}</span>;
}
