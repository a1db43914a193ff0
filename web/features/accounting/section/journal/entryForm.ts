import type { JournalEntry, JournalEntryInput, JournalLineInput, LedgerAccount } from '../../model/LedgerRecords';
import { accountingText } from '../../rules/accountingText';
import { entryTotals } from '../../rules/entryRules';
import { roundMoney } from '../../rules/roundMoney';
import { simpleEntryLines, type SimpleEntry, type SimpleEntryKind } from '../../rules/simpleEntries';

export type EntryMode = 'simple' | 'advanced';

export interface FormLine {
  accountId: string;
  debit: number;
  credit: number;
  memo: string;
}

export interface EntryFormValues {
  date: string;
  description: string;
  lines: FormLine[];
  mode: EntryMode;
  simple: SimpleEntry;
}

export const emptyLine = (): FormLine => ({ accountId: '', debit: 0, credit: 0, memo: '' });

const EMPTY_SIMPLE: SimpleEntry = { kind: 'money-out', amount: 0, categoryId: '', moneyAccountId: '', memo: '' };

/** A new entry starts simple on today; a draft opens as its lines. */
export function startValues(draft: JournalEntry | null, today: string): EntryFormValues {
  if (!draft) return { date: today, description: '', lines: [emptyLine(), emptyLine()], mode: 'simple', simple: EMPTY_SIMPLE };
  return {
    date: draft.date,
    description: draft.description,
    lines: draft.lines.map(({ accountId, debit, credit, memo }) => ({ accountId, debit, credit, memo })),
    mode: 'advanced',
    simple: EMPTY_SIMPLE,
  };
}

const sameLines = (a: readonly FormLine[], b: readonly FormLine[]) =>
  a.length === b.length && a.every((line, i) => line.accountId === b[i].accountId && line.debit === b[i].debit && line.credit === b[i].credit && line.memo === b[i].memo);

export function isEntryFormDirty(values: EntryFormValues, start: EntryFormValues): boolean {
  const { simple } = values;
  return (
    values.date !== start.date ||
    values.description !== start.description ||
    !sameLines(values.lines, start.lines) ||
    simple.amount > 0 ||
    simple.categoryId !== '' ||
    simple.moneyAccountId !== '' ||
    simple.memo !== ''
  );
}

/** What an amount box holds as a number: blank, invalid or negative is 0. */
export function readAmount(text: string): number {
  const value = Number.parseFloat(text);
  return Number.isFinite(value) && value > 0 ? value : 0;
}

/** A positive amount on one side clears the other side of the line. */
export function withLineAmount(line: FormLine, side: 'debit' | 'credit', amount: number): FormLine {
  const other = side === 'debit' ? 'credit' : 'debit';
  return { ...line, [side]: amount, ...(amount > 0 ? { [other]: 0 } : {}) };
}

/** The difference put on the first line without an amount (a new line when every line has one); null when nothing is to balance. */
export function balanceOffer(lines: readonly FormLine[]): { amount: number; lines: FormLine[] } | null {
  const { debit, credit, difference } = entryTotals(lines);
  if (difference === 0 || (debit === 0 && credit === 0)) return null;
  const amount = Math.abs(difference);
  const side = difference > 0 ? 'credit' : 'debit';
  const free = lines.findIndex((line) => !(line.debit > 0) && !(line.credit > 0));
  const balanced = free === -1 ? [...lines, { ...emptyLine(), [side]: amount }] : lines.map((line, i) => (i === free ? { ...line, [side]: amount } : line));
  return { amount: roundMoney(amount), lines: balanced };
}

const AUTO_KEYS: Readonly<Record<SimpleEntryKind, string>> = { 'money-out': 'newEntry.autoPaid', 'money-in': 'newEntry.autoReceived', transfer: 'newEntry.autoTransfer' };

/** A blank simple description said for the user: "Paid Rent", "Received Sales", "Transfer Bank → Cash". */
export function autoDescription(simple: SimpleEntry, accounts: readonly LedgerAccount[]): string {
  const nameOf = (id: string) => accounts.find((account) => account.id === id)?.name ?? '';
  const category = nameOf(simple.categoryId);
  if (simple.kind === 'transfer') return accountingText(AUTO_KEYS.transfer, { from: nameOf(simple.moneyAccountId), to: category });
  return accountingText(AUTO_KEYS[simple.kind], { name: category });
}

const hasContent = (line: FormLine) => line.accountId !== '' || line.debit > 0 || line.credit > 0;

const toInput = (line: FormLine): JournalLineInput => ({ accountId: line.accountId, debit: line.debit, credit: line.credit, memo: line.memo });

export function entryInputOf(values: EntryFormValues, accounts: readonly LedgerAccount[], post: boolean): JournalEntryInput {
  if (values.mode === 'simple') {
    const description = values.description.trim() === '' ? autoDescription(values.simple, accounts) : values.description;
    return { date: values.date, description, post, lines: simpleEntryLines(values.simple) };
  }
  return { date: values.date, description: values.description, post, lines: values.lines.filter(hasContent).map(toInput) };
}

/** Going to debits and credits carries over what the simple form already says. */
export function switchedMode(values: EntryFormValues, mode: EntryMode): EntryFormValues {
  if (mode === values.mode) return values;
  const { simple } = values;
  const carried = mode === 'advanced' && (simple.amount > 0 || simple.categoryId !== '' || simple.moneyAccountId !== '');
  const lines = carried ? simpleEntryLines(simple).map((line) => ({ accountId: line.accountId, debit: line.debit ?? 0, credit: line.credit ?? 0, memo: line.memo ?? '' })) : values.lines;
  return { ...values, mode, lines };
}
