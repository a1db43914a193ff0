import type { AccountingTransaction } from '../model/ClassicAccountingRecords';
import { EXPENSE_TEXT, INCOME_TEXT } from '../page/classicAccountingLooks';
import { isIncome, signedAmount } from '../model/signedAmount';

export function SignedAmount({ row }: { row: Pick<AccountingTransaction, 'transaction_type' | 'amount'> }) {
  return <span className={`whitespace-nowrap font-semibold ${isIncome(row) ? INCOME_TEXT : EXPENSE_TEXT}`}>{signedAmount(row)}</span>;
}
