// What both returns services promise, as one table run against each: the local one in the unit tests,
// the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { NewReturnInput } from '../../model/NewReturnInput';
import type { ReturnRecord } from '../../model/ReturnRecord';
import type { ReturnsService } from '../ReturnsService';

/** A fresh returns service with a sold line of three units and a replacement on the shelf. */
export interface ReturnsContractSubject {
  service: ReturnsService;
  /** One unit of the sold line back as store credit, with the fields a case changes. */
  aReturn: (fields?: Partial<NewReturnInput>) => NewReturnInput;
  soldProduct: string;
  replacement: string;
  unitsOf: (productKey: string) => Promise<number>;
  /** The shelf when the case began. */
  start: { sold: number; replacement: number };
}

const SOLD_UNITS = 3;

const exchange = (subject: ReturnsContractSubject, replacementQuantity: number, fields: Partial<NewReturnInput> = {}) =>
  subject.aReturn({ resolution: 'Exchange', replacementProductId: subject.replacement, replacementProductName: 'Replacement', replacementQuantity, replacementUnitPrice: 1, ...fields });

const created = new WeakMap<ReturnsContractSubject, ReturnRecord>();
/** Creates the case's return and keeps it for `then`. */
async function createKept(subject: ReturnsContractSubject, input: NewReturnInput): Promise<ReturnRecord> {
  const record = await subject.service.create(input);
  created.set(subject, record);
  return record;
}

async function inspected(subject: ReturnsContractSubject, decision: 'Restock candidate' | 'Damaged'): Promise<ReturnRecord> {
  const record = await createKept(subject, subject.aReturn({ returnedQuantity: 2 }));
  await subject.service.transition(record.id, 'Pending inspection');
  return subject.service.transition(record.id, decision);
}

const nothingStored = async (subject: ReturnsContractSubject) => {
  expect(await subject.service.list()).toEqual([]);
  expect([await subject.unitsOf(subject.soldProduct), await subject.unitsOf(subject.replacement)]).toEqual([subject.start.sold, subject.start.replacement]);
};

const CASES: ContractCase<ReturnsContractSubject>[] = [
  {
    title: 'a return of the sold line is listed as received',
    act: (subject) => createKept(subject, subject.aReturn({ returnedQuantity: 2, reason: 'Wrong item' })),
    outcome: 'done',
    then: async (subject) => {
      const record = created.get(subject)!;
      expect(record).toMatchObject({ status: 'Received', returnedQuantity: 2, productId: subject.soldProduct, number: expect.stringMatching(/^RMA-\d{4}-\d{4}$/) });
      expect((await subject.service.list()).map((listed) => listed.id)).toEqual([record.id]);
      expect(await subject.unitsOf(subject.soldProduct)).toBe(subject.start.sold);
    },
  },
  { title: 'a return beyond the line’s quantity is refused', act: (s) => s.service.create(s.aReturn({ returnedQuantity: SOLD_UNITS + 1 })), outcome: 'VALIDATION', then: nothingStored },
  {
    title: 'a return beyond what earlier returns left is refused',
    act: async (s) => {
      await s.service.create(s.aReturn({ returnedQuantity: 2 }));
      return s.service.create(s.aReturn({ returnedQuantity: 2 }));
    },
    outcome: 'VALIDATION',
    then: async (s) => expect((await s.service.list()).map((record) => record.returnedQuantity)).toEqual([2]),
  },
  { title: 'a return of no units is refused', act: (s) => s.service.create(s.aReturn({ returnedQuantity: 0 })), outcome: 'VALIDATION', then: nothingStored },
  { title: 'a return against an unknown invoice is refused', act: (s) => s.service.create(s.aReturn({ invoiceId: '5eed0000-0000-4000-8000-0000000fffff' })), outcome: 'VALIDATION', then: nothingStored },
  { title: 'a return of a product the invoice did not sell is refused', act: (s) => s.service.create(s.aReturn({ productId: s.replacement })), outcome: 'VALIDATION', then: nothingStored },
  {
    title: 'an exchange hands the replacement out at once',
    act: (s) => createKept(s, exchange(s, 2)),
    outcome: 'done',
    then: async (s) => {
      expect(created.get(s)).toMatchObject({ resolution: 'Exchange', replacementProductId: s.replacement, replacementQuantity: 2 });
      expect(await s.unitsOf(s.replacement)).toBe(s.start.replacement - 2);
    },
  },
  { title: 'an exchange beyond the replacement’s stock is refused', act: (s) => s.service.create(exchange(s, s.start.replacement + 1)), outcome: 'INSUFFICIENT_STOCK', then: nothingStored },
  { title: 'an exchange without a replacement is refused', act: (s) => s.service.create(exchange(s, 0)), outcome: 'VALIDATION', then: nothingStored },
  {
    title: 'an exchange for a product the store does not stock is refused',
    act: (s) => s.service.create(exchange(s, 1, { replacementProductId: '5eed0000-0000-4000-8000-00000000dfff' })),
    outcome: 'VALIDATION',
    then: nothingStored,
  },
  {
    title: 'deleting a received exchange puts the replacement back',
    act: async (s) => s.service.remove((await createKept(s, exchange(s, 2))).id),
    outcome: 'done',
    then: nothingStored,
  },
  {
    title: 'completing a restock candidate puts its units back on the shelf',
    act: async (s) => s.service.transition((await inspected(s, 'Restock candidate')).id, 'Complete', { outcome: 'Restocked' }),
    outcome: 'done',
    then: async (s) => {
      expect((await s.service.list())[0]).toMatchObject({ id: created.get(s)!.id, status: 'Complete' });
      expect(await s.unitsOf(s.soldProduct)).toBe(s.start.sold + 2);
    },
  },
  {
    title: 'completing a damaged return leaves the shelf as it was',
    act: async (s) => s.service.transition((await inspected(s, 'Damaged')).id, 'Complete', { outcome: 'Written off' }),
    outcome: 'done',
    then: async (s) => expect(await s.unitsOf(s.soldProduct)).toBe(s.start.sold),
  },
  {
    title: 'a step the return can’t take is refused',
    act: async (s) => s.service.transition((await createKept(s, s.aReturn())).id, 'Complete'),
    outcome: 'INVALID_TRANSITION',
    then: async (s) => expect((await s.service.list()).map((record) => record.status)).toEqual(['Received']),
  },
  {
    title: 'a completed return takes no further step, not even a hold',
    act: async (s) => s.service.transition((await s.service.transition((await inspected(s, 'Damaged')).id, 'Complete')).id, 'On hold'),
    outcome: 'INVALID_TRANSITION',
  },
  {
    title: 'a return is deleted only while received',
    act: async (s) => s.service.remove((await s.service.transition((await createKept(s, s.aReturn())).id, 'Pending inspection')).id),
    outcome: 'INVALID_TRANSITION',
    then: async (s) => expect(await s.service.list()).toHaveLength(1),
  },
  { title: 'a step of an unknown return is refused', act: (s) => s.service.transition('5eed0000-0000-4000-8000-0000000eeeee', 'Pending inspection'), outcome: 'NOT_FOUND' },
  { title: 'deleting an unknown return is refused', act: (s) => s.service.remove('5eed0000-0000-4000-8000-0000000eeeee'), outcome: 'NOT_FOUND' },
];

/** Runs the table against a subject made fresh for each case, with no returns yet. */
export function returnsContract(name: string, fresh: () => Promise<ReturnsContractSubject>): void {
  serviceContract(`${name} keeps the returns contract`, fresh, CASES);
}
