// What both audits services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in. Counts keep no row versions; a closed count is what refuses a late change.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import { ALL_MERCHANDISE_SCOPE } from '../../model/allMerchandiseScope';
import { countKeyOf } from '../../model/countKeyOf';
import { countLineKey } from '../../model/countLineKey';
import type { CountLine, CountSession } from '../../model/CountSession';
import type { AuditsService } from '../AuditsService';

/** An audits service, whether it is the REST one, and the store's sellable units of a count's product. */
export interface AuditsSubject {
  audits: AuditsService;
  remote: boolean;
  stockOf: (line: CountLine) => Promise<number>;
}

/** What every case starts from: an open count of all merchandise and one of its quantity lines. */
interface Arranged extends AuditsSubject {
  count: CountSession;
  key: string;
  line: CountLine;
  product: string;
}

const UNKNOWN = '5eed0000-0000-4000-8000-0000000fffff';

const stored = async (subject: Arranged) => (await subject.audits.list()).find((count) => count.id === subject.count.id)!;
const lineOf = (count: CountSession, product: string) => count.lines.find((line) => countLineKey(line) === product)!;
const statusStays = (status: string) => async (subject: Arranged) => expect((await stored(subject)).status).toBe(status);

const CASES: ContractCase<Arranged>[] = [
  {
    title: 'a started count is listed first, in progress, nothing counted',
    act: async (subject) => expect((await subject.audits.list())[0]).toMatchObject({ id: subject.count.id, status: 'In progress', completedAt: null }),
    outcome: 'done',
    then: async (subject) => expect(subject.count.lines.every((line) => line.countedQuantity === null || line.mode === 'serial')).toBe(true),
  },
  {
    title: 'a count of a category holds that category’s products only',
    act: (subject) => subject.audits.start(subject.line.location, subject.line.location),
    outcome: 'done',
    then: async (subject) => {
      // Not by order: the arranged count may share its moment, and ties differ between the two services.
      const ofTheCategory = (count: CountSession) =>
        count.id !== subject.count.id &&
        count.lines.map(countLineKey).includes(subject.product) &&
        count.lines.every((line) => line.location === subject.line.location);
      expect((await subject.audits.list()).some(ofTheCategory)).toBe(true);
    },
  },
  {
    title: 'a typed count is kept, and cleared again',
    act: async (subject) => {
      expect(lineOf(await subject.audits.setCount(subject.key, subject.product, 2), subject.product).countedQuantity).toBe(2);
      expect(lineOf(await subject.audits.setCount(subject.key, subject.product, null), subject.product).countedQuantity).toBeNull();
    },
    outcome: 'done',
  },
  {
    title: 'a product marked missing keeps what was counted, else counts 0',
    act: async (subject) => {
      const counted = await subject.audits.markMissing(subject.key, subject.product);
      expect(lineOf(counted, subject.product).countedQuantity).toBe(0);
    },
    outcome: 'done',
  },
  { title: 'a count below 0 is refused', act: (subject) => subject.audits.setCount(subject.key, subject.product, -1), outcome: 'VALIDATION' },
  { title: 'a count of a product outside the count is refused', act: (subject) => subject.audits.setCount(subject.key, UNKNOWN, 1), outcome: 'VALIDATION' },
  { title: 'a product outside the count is not marked missing', act: (subject) => subject.audits.markMissing(subject.key, UNKNOWN), outcome: 'VALIDATION' },
  { title: 'an unknown count takes no scan', act: (subject) => subject.audits.scan(UNKNOWN, 'X'), outcome: 'NOT_FOUND' },
  { title: 'an unknown count is not completed', act: (subject) => subject.audits.complete(UNKNOWN), outcome: 'NOT_FOUND' },
  {
    title: 'a cancelled count is not completed',
    act: async (subject) => {
      await subject.audits.cancel(subject.key);
      await subject.audits.complete(subject.key);
    },
    outcome: 'INVALID_TRANSITION',
    then: statusStays('Cancelled'),
  },
  {
    title: 'a completed count takes no more counts',
    act: async (subject) => {
      await subject.audits.complete(subject.key);
      await subject.audits.setCount(subject.key, subject.product, 1);
    },
    outcome: 'INVALID_TRANSITION',
    then: async (subject) => expect(lineOf(await stored(subject), subject.product).countedQuantity).toBeNull(),
  },
  {
    title: 'a count completes with lines uncounted, which stay so',
    act: (subject) => subject.audits.complete(subject.key),
    outcome: 'done',
    then: async (subject) => {
      const completed = await stored(subject);
      expect(completed.status).toBe('Completed');
      expect(completed.completedAt).not.toBeNull();
      expect(lineOf(completed, subject.product).countedQuantity).toBeNull();
    },
  },
  {
    title: 'completing a count with a discrepancy leaves the stock as it was',
    act: async (subject) => {
      await subject.audits.setCount(subject.key, subject.product, subject.line.expectedQuantity + 5);
      await subject.audits.complete(subject.key);
    },
    outcome: 'done',
    then: async (subject) => expect(await subject.stockOf(subject.line)).toBe(subject.line.expectedQuantity),
  },
];

/** Runs the table against a subject made fresh for each case; the open count is started here. */
export function auditsContract(name: string, fresh: () => Promise<AuditsSubject>): void {
  serviceContract(`${name} keeps the audits contract`, async () => {
    const subject = await fresh();
    const count = await subject.audits.start(ALL_MERCHANDISE_SCOPE);
    const line = count.lines.find((candidate) => candidate.mode !== 'serial' && candidate.location !== '');
    if (!line) throw new Error('the store has no product counted by quantity');
    return { ...subject, count, key: countKeyOf(count, subject.remote), line, product: countLineKey(line) };
  }, CASES);
}
