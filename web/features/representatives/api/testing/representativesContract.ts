// What both representatives services promise, as one table run against each: the local one in the
// unit tests, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { Representative } from '../../model/Representative';
import type { RepresentativeValues } from '../../model/RepresentativeValues';
import { representativeValues } from '../../model/RepresentativeValues';
import { repMonthKey } from '../../model/repDates';
import type { RepresentativesService } from '../RepresentativesService';

const ADA = 'ada@team-contract.example';
const BEN = 'ben@team-contract.example';
const UNKNOWN_ID = 'contract-no-such-representative';

const values = (overrides: Partial<RepresentativeValues> = {}): RepresentativeValues => ({
  name: 'Ada Contract',
  email: ADA,
  phone: '(207) 555-0100',
  notes: '',
  role: 'Account Executive',
  status: 'Active',
  commissionRate: 3,
  monthlyTarget: 1000,
  ...overrides,
});

async function withEmail(service: RepresentativesService, email: string): Promise<Representative> {
  const found = (await service.list()).find((representative) => representative.email === email);
  if (!found) throw new Error(`no representative with ${email}`);
  return found;
}

/** An update of Ada from the values she holds, changed. */
async function updateAda(service: RepresentativesService, change: Partial<RepresentativeValues>, version?: number) {
  const ada = await withEmail(service, ADA);
  return service.update(ada.id, { ...representativeValues(ada), ...change }, version ?? ada.rowVersion);
}

const emails = async (service: RepresentativesService) => (await service.list()).map((representative) => representative.email);
const thisMonth = () => repMonthKey(new Date());

const CASES: ContractCase<RepresentativesService>[] = [
  {
    title: 'a new representative is listed trimmed, with one term from this month',
    act: (service) => service.create(values({ name: '  Cy Contract ', email: ' cy@team-contract.example ', commissionRate: 4, monthlyTarget: 500 })),
    outcome: 'done',
    then: async (service) =>
      expect(await withEmail(service, 'cy@team-contract.example')).toMatchObject({ name: 'Cy Contract', rowVersion: 1, terms: [{ effectiveMonth: thisMonth(), monthlyTarget: 500, commissionRate: 4 }] }),
  },
  {
    title: 'a create with an e-mail in use, in another case, is refused',
    act: (service) => service.create(values({ name: 'Copy', email: 'ADA@Team-Contract.example' })),
    outcome: 'DUPLICATE_EMAIL',
    then: async (service) => expect((await emails(service)).filter((email) => email.toLowerCase() === ADA)).toHaveLength(1),
  },
  { title: 'a create with a blank name is refused', act: (service) => service.create(values({ name: '  ', email: '' })), outcome: 'VALIDATION' },
  { title: 'a create with a rate above 100 is refused', act: (service) => service.create(values({ email: 'rate@team-contract.example', commissionRate: 101 })), outcome: 'VALIDATION' },
  {
    title: 'an update at the stored version moves it one version on, and a notes-only one keeps the terms',
    act: (service) => updateAda(service, { notes: 'Covers the coast.' }),
    outcome: 'done',
    then: async (service) =>
      expect(await withEmail(service, ADA)).toMatchObject({ notes: 'Covers the coast.', rowVersion: 2, terms: [{ effectiveMonth: thisMonth(), monthlyTarget: 1000, commissionRate: 3 }] }),
  },
  {
    title: 'a change of rate holds from this month',
    act: (service) => updateAda(service, { commissionRate: 4.5 }),
    outcome: 'done',
    then: async (service) => expect((await withEmail(service, ADA)).terms).toEqual([{ effectiveMonth: thisMonth(), monthlyTarget: 1000, commissionRate: 4.5 }]),
  },
  {
    title: 'an update at a version the record has moved past is refused',
    act: async (service) => {
      await updateAda(service, { notes: 'First.' });
      await updateAda(service, { notes: 'Second.' }, 1);
    },
    outcome: 'VERSION_CONFLICT',
    then: async (service) => expect(await withEmail(service, ADA)).toMatchObject({ notes: 'First.', rowVersion: 2 }),
  },
  {
    title: 'an update onto another representative’s e-mail is refused',
    act: (service) => updateAda(service, { email: ' Ben@Team-Contract.example' }),
    outcome: 'DUPLICATE_EMAIL',
    then: async (service) => expect(await withEmail(service, ADA)).toMatchObject({ rowVersion: 1 }),
  },
  {
    title: 'a taken e-mail is refused before a stale version',
    act: (service) => updateAda(service, { email: BEN }, 7),
    outcome: 'DUPLICATE_EMAIL',
  },
  { title: 'an update with a blank name is refused', act: (service) => updateAda(service, { name: ' ' }), outcome: 'VALIDATION' },
  { title: 'an update of an unknown id is refused', act: (service) => service.update(UNKNOWN_ID, values({ email: 'none@team-contract.example' }), 1), outcome: 'NOT_FOUND' },
  {
    title: 'a removed representative leaves the team',
    act: async (service) => service.remove((await withEmail(service, BEN)).id),
    outcome: 'done',
    then: async (service) => expect(await emails(service)).not.toContain(BEN),
  },
  { title: 'a removal of an unknown id is refused', act: (service) => service.remove(UNKNOWN_ID), outcome: 'NOT_FOUND' },
];

/** Runs the table against a service made fresh for each case, holding Ada and Ben (`ada@` and `ben@team-contract.example`). */
export function representativesContract(name: string, fresh: () => Promise<RepresentativesService>): void {
  serviceContract(`${name} keeps the representatives contract`, async () => {
    const service = await fresh();
    await service.create(values());
    await service.create(values({ name: 'Ben Contract', email: BEN }));
    return service;
  }, CASES);
}
