// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../../core/i18n/moduleLanguage';
import { anAccount, anEntry, aLine } from '../../testing/ledgerBuilders';
import { autoDescription, balanceOffer, emptyLine, entryInputOf, isEntryFormDirty, readAmount, startValues, switchedMode, withLineAmount, type EntryFormValues, type FormLine } from './entryForm';

afterEach(() => setModuleLanguage('en'));

const BANK = anAccount({ code: '1010', name: 'Bank', type: 'asset', subtype: 'bank' });
const CASH = anAccount({ code: '1000', name: 'Cash', type: 'asset', subtype: 'cash' });
const RENT = anAccount({ code: '6000', name: 'Rent' });
const SALES = anAccount({ code: '4000', name: 'Sales', type: 'income', subtype: 'sales_income' });
const ACCOUNTS = [BANK, CASH, RENT, SALES];
const line = (debit: number, credit: number, accountId = ''): FormLine => ({ ...emptyLine(), accountId, debit, credit });
const fresh = () => startValues(null, '2026-03-15');

describe('entry form lines', () => {
  it.each([
    { title: 'a debit clears the credit', before: line(0, 20), side: 'debit' as const, amount: 50, after: line(50, 0) },
    { title: 'a credit clears the debit', before: line(30, 0), side: 'credit' as const, amount: 5, after: line(0, 5) },
    { title: 'emptying a side leaves the other', before: line(0, 20), side: 'debit' as const, amount: 0, after: line(0, 20) },
  ])('$title', ({ before, side, amount, after }) => {
    expect(withLineAmount(before, side, amount)).toEqual(after);
  });

  it.each([
    ['', 0],
    ['abc', 0],
    ['-5', 0],
    ['12.5', 12.5],
  ])('reads %j as %d', (text, amount) => expect(readAmount(text)).toBe(amount));

  it.each([
    { title: 'a credit of 40 on the empty third line', lines: [line(100, 0, 'a'), line(0, 60, 'b'), line(0, 0)], offer: 40, placed: [line(100, 0, 'a'), line(0, 60, 'b'), line(0, 40)] },
    { title: 'a debit on a new line when every line has an amount', lines: [line(10, 0, 'a'), line(0, 25, 'b')], offer: 15, placed: [line(10, 0, 'a'), line(0, 25, 'b'), line(15, 0)] },
  ])('balances with $title', ({ lines, offer, placed }) => {
    expect(balanceOffer(lines)).toEqual({ amount: offer, lines: placed });
  });

  it.each([
    { title: 'balanced lines', lines: [line(10, 0), line(0, 10)] },
    { title: 'no amounts at all', lines: [line(0, 0), line(0, 0)] },
  ])('offers nothing for $title', ({ lines }) => expect(balanceOffer(lines)).toBeNull());
});

describe('entry form input', () => {
  const simple = (kind: EntryFormValues['simple']['kind'], categoryId: string, moneyAccountId: string, description = ''): EntryFormValues => ({
    ...fresh(),
    description,
    simple: { kind, amount: 25, categoryId, moneyAccountId, memo: '' },
  });

  it.each([
    { title: 'money out', values: simple('money-out', RENT.id, BANK.id), description: 'Paid Rent', debit: RENT.id, credit: BANK.id },
    { title: 'money in', values: simple('money-in', SALES.id, CASH.id), description: 'Received Sales', debit: CASH.id, credit: SALES.id },
    { title: 'a transfer', values: simple('transfer', CASH.id, BANK.id), description: 'Transfer Bank → Cash', debit: CASH.id, credit: BANK.id },
    { title: 'a typed description', values: simple('money-out', RENT.id, BANK.id, 'March rent'), description: 'March rent', debit: RENT.id, credit: BANK.id },
  ])('a simple $title saves its description and two lines', ({ values, description, debit, credit }) => {
    const input = entryInputOf(values, ACCOUNTS, true);
    expect(input).toMatchObject({ date: '2026-03-15', description, post: true });
    expect(input.lines).toEqual([
      { accountId: debit, debit: 25, credit: 0, memo: '' },
      { accountId: credit, debit: 0, credit: 25, memo: '' },
    ]);
  });

  it('says the description in the language shown, with a missing account as an empty name', () => {
    setModuleLanguage('es');
    expect(autoDescription({ kind: 'money-out', amount: 5, categoryId: RENT.id, moneyAccountId: BANK.id, memo: '' }, ACCOUNTS)).toBe('Pago de Rent');
    setModuleLanguage('en');
    expect(autoDescription({ kind: 'money-in', amount: 5, categoryId: 'gone', moneyAccountId: BANK.id, memo: '' }, ACCOUNTS)).toBe('Received ');
  });

  it('advanced mode sends only the lines with an account or an amount', () => {
    const values: EntryFormValues = { ...fresh(), mode: 'advanced', description: 'Split', lines: [line(10, 0, RENT.id), line(0, 0), line(0, 10, BANK.id)] };
    expect(entryInputOf(values, ACCOUNTS, false).lines.map((kept) => kept.accountId)).toEqual([RENT.id, BANK.id]);
  });

  it('switching to debits and credits carries the simple entry over as its lines; an empty simple entry keeps the blank lines', () => {
    const switched = switchedMode(simple('money-out', RENT.id, BANK.id), 'advanced');
    expect(switched.mode).toBe('advanced');
    expect(switched.lines).toEqual([line(25, 0, RENT.id), line(0, 25, BANK.id)]);
    expect(switchedMode(fresh(), 'advanced').lines).toEqual(fresh().lines);
  });
});

describe('entry form dirtiness', () => {
  const start = fresh();
  it.each([
    { title: 'untouched', change: {}, dirty: false },
    { title: 'a description', change: { description: 'x' }, dirty: true },
    { title: 'another date', change: { date: '2026-03-16' }, dirty: true },
    { title: 'a line amount', change: { lines: [line(5, 0), line(0, 0)] }, dirty: true },
    { title: 'a simple amount', change: { simple: { ...start.simple, amount: 1 } }, dirty: true },
    { title: 'a memo', change: { simple: { ...start.simple, memo: 'n' } }, dirty: true },
    { title: 'only the mode', change: { mode: 'advanced' as const }, dirty: false },
  ])('$title → dirty $dirty', ({ change, dirty }) => {
    expect(isEntryFormDirty({ ...start, ...change }, start)).toBe(dirty);
  });

  it('a draft opens in advanced mode with its own lines and is not dirty', () => {
    const draft = anEntry({ id: 'd', status: 'Draft', date: '2026-02-02', description: 'Draft', lines: [aLine('6000', 9), aLine('1010', -9)] });
    const opened = startValues(draft, '2026-03-15');
    expect(opened).toMatchObject({ date: '2026-02-02', description: 'Draft', mode: 'advanced' });
    expect(isEntryFormDirty(opened, startValues(draft, '2026-03-15'))).toBe(false);
  });
});
