// What both accounting services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in. Both start from their demo ledger of today.
import { expect } from 'vitest';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { AccountInput, JournalEntryInput, LedgerAccount } from '../../model/LedgerRecords';
import { balanceSheetStatement, profitAndLossStatement } from '../../statements/statements';
import type { AccountingService } from '../AccountingService';

const today = () => localDateIso(new Date());
/** A day of last year, whose seeded fiscal year is closed. */
const closedDay = () => `${new Date().getFullYear() - 1}-06-15`;

async function accountId(service: AccountingService, code: string): Promise<string> {
  const account = (await service.listAccounts()).find((candidate) => candidate.code === code);
  if (!account) throw new Error(`no account ${code}`);
  return account.id;
}

async function rent(service: AccountingService, fields: Partial<JournalEntryInput> = {}): Promise<JournalEntryInput> {
  return {
    date: today(),
    description: 'Paid Rent',
    post: true,
    lines: [
      { accountId: await accountId(service, '6000'), debit: 12.5, memo: '' },
      { accountId: await accountId(service, '1010'), credit: 12.5, memo: 'Cheque 114' },
    ],
    ...fields,
  };
}

const entryCount = async (service: AccountingService) => (await service.listEntries()).length;

/** The act's refusal message besides its code, so both services word it alike. */
async function refusedWith(work: Promise<unknown>, message: string): Promise<unknown> {
  try {
    return await work;
  } catch (failure) {
    expect((failure as Error).message).toBe(message);
    throw failure;
  }
}

const countKept = new WeakMap<AccountingService, number>();
const nothingStored = async (service: AccountingService) => expect(await entryCount(service)).toBe(countKept.get(service));
/** Counts the entries, then acts: `then` can tell that nothing was added. */
const counted = (act: (service: AccountingService) => Promise<unknown>) => async (service: AccountingService) => {
  countKept.set(service, await entryCount(service));
  return act(service);
};

async function posted(service: AccountingService) {
  return service.createEntry(await rent(service));
}

async function draftIn(service: AccountingService, date: string) {
  return service.createEntry(await rent(service, { date, post: false }));
}

const accountOf = async (service: AccountingService, code: string): Promise<LedgerAccount> =>
  (await service.listAccounts()).find((account) => account.code === code)!;

const inputOf = (account: LedgerAccount, fields: Partial<AccountInput> = {}): AccountInput => ({ code: account.code, name: account.name, type: account.type, subtype: account.subtype, parentId: account.parentId, ...fields });

const CASES: ContractCase<AccountingService>[] = [
  {
    title: 'a posted entry comes back as it was sent and is listed first',
    act: posted,
    outcome: 'done',
    then: async (service) => {
      const [first] = await service.listEntries();
      expect(first).toMatchObject({ description: 'Paid Rent', status: 'Posted', date: today(), number: expect.stringMatching(/^JE-\d{4,}$/), reversesId: null, reversedById: null });
      expect(first.lines.map(({ debit, credit, memo }) => ({ debit, credit, memo }))).toEqual([
        { debit: 12.5, credit: 0, memo: '' },
        { debit: 0, credit: 12.5, memo: 'Cheque 114' },
      ]);
    },
  },
  {
    title: 'an unbalanced entry is refused and nothing stored',
    act: counted(async (service) => {
      const input = await rent(service);
      input.lines[1].credit = 12;
      return refusedWith(service.createEntry(input), 'Debits and credits must be equal.');
    }),
    outcome: 'VALIDATION',
    then: nothingStored,
  },
  {
    title: 'a line with both sides is refused and nothing stored',
    act: counted(async (service) => {
      const input = await rent(service);
      input.lines[0].credit = 1;
      input.lines[1].credit = 13.5;
      return refusedWith(service.createEntry(input), 'Line 1 has both a debit and a credit — use one per line.');
    }),
    outcome: 'VALIDATION',
    then: nothingStored,
  },
  {
    title: 'an inactive account is refused by name',
    act: counted(async (service) => {
      const input = await rent(service);
      input.lines[0].accountId = await accountId(service, '6500');
      return refusedWith(service.createEntry(input), 'Advertising is inactive.');
    }),
    outcome: 'VALIDATION',
    then: nothingStored,
  },
  {
    title: 'a posted entry is not edited',
    act: async (service) => service.updateDraft((await posted(service)).id, await rent(service, { description: 'Changed' })),
    outcome: 'INVALID_TRANSITION',
    then: async (service) => expect((await service.listEntries())[0].description).toBe('Paid Rent'),
  },
  { title: 'a posted entry is not deleted', act: async (service) => service.deleteDraft((await posted(service)).id), outcome: 'INVALID_TRANSITION' },
  { title: 'a posted entry is not posted again', act: async (service) => service.postDraft((await posted(service)).id), outcome: 'INVALID_TRANSITION' },
  {
    title: 'a reversal swaps the lines and marks the reversed entry',
    act: async (service) => {
      const entry = await posted(service);
      const reversal = await service.reverseEntry(entry.id, today());
      expect(reversal).toMatchObject({ status: 'Posted', reversesId: entry.id, description: `Reversal of ${entry.number}: Paid Rent` });
      expect(reversal.lines.map(({ debit, credit }) => [debit, credit])).toEqual([
        [0, 12.5],
        [12.5, 0],
      ]);
    },
    outcome: 'done',
    then: async (service) => {
      const [reversal, reversed] = await service.listEntries();
      expect(reversed.reversedById).toBe(reversal.id);
    },
  },
  {
    title: 'the latest entries are where the journal starts, a reversal marked on them too',
    act: async (service) => service.reverseEntry((await posted(service)).id, today()),
    outcome: 'done',
    then: async (service) => {
      const whole = await service.listEntries();
      expect(await service.listLatestEntries(3)).toEqual(whole.slice(0, 3));
      expect((await service.listLatestEntries(2))[1].reversedById).toBe(whole[0].id);
    },
  },
  {
    title: 'an entry is reversed once',
    act: async (service) => {
      const entry = await posted(service);
      await service.reverseEntry(entry.id, today());
      return service.reverseEntry(entry.id, today());
    },
    outcome: 'INVALID_TRANSITION',
  },
  {
    title: 'a reversal is not reversed',
    act: async (service) => service.reverseEntry((await service.reverseEntry((await posted(service)).id, today())).id, today()),
    outcome: 'INVALID_TRANSITION',
  },
  { title: 'a draft is not reversed', act: async (service) => service.reverseEntry((await draftIn(service, today())).id, today()), outcome: 'INVALID_TRANSITION' },
  {
    title: 'a posting in a closed period is refused',
    act: counted(async (service) => refusedWith(service.createEntry(await rent(service, { date: closedDay() })), 'That date falls in a closed period.')),
    outcome: 'PERIOD_CLOSED',
    then: nothingStored,
  },
  {
    title: 'a draft in a closed period is kept but not posted',
    act: async (service) => service.postDraft((await draftIn(service, closedDay())).id),
    outcome: 'PERIOD_CLOSED',
    then: async (service) => expect((await service.listEntries())[0]).toMatchObject({ status: 'Draft', date: closedDay() }),
  },
  {
    title: 'a reversal dated in a closed period is refused',
    act: async (service) => refusedWith(service.reverseEntry((await posted(service)).id, closedDay()), 'The reversal date falls in a closed period.'),
    outcome: 'PERIOD_CLOSED',
  },
  {
    title: 'a draft is edited, posted and then counts',
    act: async (service) => {
      const draft = await draftIn(service, today());
      await service.updateDraft(draft.id, await rent(service, { post: false, description: 'Paid Rent, April' }));
      return service.postDraft(draft.id);
    },
    outcome: 'done',
    then: async (service) => expect((await service.listEntries()).find((entry) => entry.description === 'Paid Rent, April')?.status).toBe('Posted'),
  },
  {
    title: 'a draft is deleted',
    act: async (service) => service.deleteDraft((await draftIn(service, today())).id),
    outcome: 'done',
    then: async (service) => expect((await service.listEntries()).some((entry) => entry.description === 'Paid Rent')).toBe(false),
  },
  { title: 'an unknown entry is not found', act: (service) => service.postDraft('00000000-0000-4000-8000-000000000000'), outcome: 'NOT_FOUND' },
  {
    title: 'an account renamed twice from one reading is a conflict the second time',
    act: async (service) => {
      const read = await accountOf(service, '6200');
      await service.updateAccount(read, inputOf(read, { name: 'Power & water' }));
      return service.updateAccount(read, inputOf(read, { name: 'Utilities, all' }));
    },
    outcome: 'CONFLICT',
    then: async (service) => expect(await accountOf(service, '6200')).toMatchObject({ name: 'Power & water', rowVersion: 2 }),
  },
  {
    title: 'a new account is active and not default',
    act: async (service) => service.createAccount({ code: '6010', name: 'Repairs', type: 'expense', subtype: 'operating_expense', parentId: null }),
    outcome: 'done',
    then: async (service) => expect(await accountOf(service, '6010')).toMatchObject({ name: 'Repairs', isActive: true, isDefault: false, rowVersion: 1 }),
  },
  {
    title: 'a taken code is refused',
    act: (service) => refusedWith(service.createAccount({ code: '6000', name: 'Repairs', type: 'expense', subtype: 'operating_expense', parentId: null }), 'Another account already uses that code.'),
    outcome: 'VALIDATION',
  },
  {
    title: 'a default account is not deactivated',
    act: async (service) => refusedWith(service.setAccountActive(await accountOf(service, '1000'), false), 'Default accounts can’t be deactivated.'),
    outcome: 'VALIDATION',
    then: async (service) => expect((await accountOf(service, '1000')).isActive).toBe(true),
  },
  {
    title: 'Payroll is deactivated and reactivated',
    act: async (service) => {
      const off = await service.setAccountActive(await accountOf(service, '6100'), false);
      expect(off.isActive).toBe(false);
      return service.setAccountActive(off, true);
    },
    outcome: 'done',
    then: async (service) => expect(await accountOf(service, '6100')).toMatchObject({ isActive: true, rowVersion: 3 }),
  },
  {
    title: 'a fiscal year makes its twelve months',
    act: (service) => service.createFiscalYear(`FY${new Date().getFullYear() + 1}`, 1, new Date().getFullYear() + 1),
    outcome: 'done',
    then: async (service) => {
      const year = (await service.listFiscalYears()).find((candidate) => candidate.label === `FY${new Date().getFullYear() + 1}`)!;
      const months = (await service.listPeriods()).filter((period) => period.fiscalYearId === year.id);
      expect(months.map((period) => period.start.slice(5, 7))).toEqual(['01', '02', '03', '04', '05', '06', '07', '08', '09', '10', '11', '12']);
    },
  },
  { title: 'a taken year label is refused', act: (service) => service.createFiscalYear(` fy${new Date().getFullYear()} `, 1, 2090), outcome: 'VALIDATION' },
  { title: 'a year over existing months is refused', act: (service) => service.createFiscalYear('FY-overlap', 7, new Date().getFullYear()), outcome: 'VALIDATION' },
  {
    title: 'the current month is not closed',
    act: async (service) => service.closePeriod((await service.listPeriods()).find((period) => period.start <= today() && today() <= period.end)!.id),
    outcome: 'INVALID_TRANSITION',
  },
  {
    title: 'a closed period is not closed again',
    act: async (service) => service.closePeriod((await service.listPeriods()).find((period) => period.isClosed)!.id),
    outcome: 'INVALID_TRANSITION',
  },
  {
    title: 'the service’s totals equal the statements of its entries',
    act: async (service) => {
      const year = new Date().getFullYear();
      const [accounts, entries] = [await service.listAccounts(), await service.listEntries()];
      const pl = profitAndLossStatement(accounts, entries, `${year}-01-01`, today());
      const sheet = balanceSheetStatement(accounts, entries, today());
      expect(sheet.balanced).toBe(true);
      expect(await service.profitAndLoss(`${year}-01-01`, today())).toEqual({ start: `${year}-01-01`, end: today(), totalIncome: pl.totalIncome, totalExpense: pl.totalExpense, netIncome: pl.netIncome });
      expect(await service.balanceSheet(today())).toEqual({ asOf: today(), totalAssets: sheet.totalAssets, totalLiabilities: sheet.totalLiabilities, totalEquity: sheet.totalEquity });
    },
    outcome: 'done',
  },
];

export function accountingContract(title: string, fresh: () => Promise<AccountingService>): void {
  serviceContract(title, fresh, CASES);
}
