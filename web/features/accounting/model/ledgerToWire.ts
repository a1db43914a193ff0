import { numberOrZero } from '../../../core/money/numberOrZero';
import { roundWireCents } from '../../../core/money/roundWireCents';
import type { AccountInput, JournalEntryInput } from './LedgerRecords';

/** Amounts travel as text with exactly two decimals; none is "0.00". */
const wireAmount = (value: number | undefined): string => roundWireCents(numberOrZero(value)).toFixed(2);

const orNull = (value: string | undefined): string | null => (value?.trim() ? value.trim() : null);

export function accountToWire(input: AccountInput) {
  return {
    name: input.name.trim(),
    account_type: input.type,
    account_subtype: input.subtype,
    account_code: orNull(input.code),
    parent_account_id: input.parentId ?? null,
  };
}

/** Every given line is sent: the form leaves out blank lines before. */
export function entryToWire(input: JournalEntryInput) {
  return {
    entry_date: input.date,
    description: input.description.trim(),
    post: input.post,
    lines: input.lines.map((line) => ({ account_id: line.accountId, debit: wireAmount(line.debit), credit: wireAmount(line.credit), memo: orNull(line.memo) })),
  };
}
