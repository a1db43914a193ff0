// What both customers services promise, as one table run against each: the local one in the unit
// tests, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract, type ContractCase } from '../../../../core/service/testing/serviceContract';
import type { Customer, CustomerInput } from '../../model/Customer';
import type { CustomersService } from '../CustomersService';

const ADA = 'ada@contract.example';
const BEN = 'ben@contract.example';
const UNKNOWN_ID = 'contract-no-such-customer';

const input = (overrides: Partial<CustomerInput> = {}): CustomerInput => ({
  name: 'Ada Contract',
  company: 'Contract Works',
  email: ADA,
  phone: '+1 215 555-0100',
  location: 'Erie',
  address: '',
  state: 'PA',
  status: 'Active',
  ...overrides,
});

async function withEmail(service: CustomersService, email: string): Promise<Customer> {
  const found = (await service.list()).find((customer) => customer.email === email);
  if (!found) throw new Error(`no customer with ${email}`);
  return found;
}

const named = async (service: CustomersService, name: string) => (await service.list()).filter((customer) => customer.name === name);

const CASES: ContractCase<CustomersService>[] = [
  {
    title: 'a new customer is listed with its texts trimmed, a blank one empty',
    act: (service) => service.create(input({ name: '  Cy Contract ', company: '  ', email: ' cy@contract.example ', location: ' Erie ' })),
    outcome: 'done',
    then: async (service) => expect(await withEmail(service, 'cy@contract.example')).toMatchObject({ name: 'Cy Contract', company: '', location: 'Erie', totalInvoices: 0 }),
  },
  {
    title: 'a create with an e-mail in use, in another case, answers that customer and adds none',
    act: async (service) => expect(await service.create(input({ name: 'Someone Else', email: '  ADA@Contract.Example ' }))).toMatchObject({ name: 'Ada Contract', matchedExisting: true }),
    outcome: 'done',
    then: async (service) => expect(await named(service, 'Someone Else')).toEqual([]),
  },
  {
    title: 'customers without e-mail are added each time',
    act: async (service) => {
      await service.create(input({ name: 'No Mail', email: '' }));
      await service.create(input({ name: 'No Mail', email: '  ' }));
    },
    outcome: 'done',
    then: async (service) => expect(await named(service, 'No Mail')).toHaveLength(2),
  },
  {
    title: 'a create with a blank name is refused',
    act: (service) => service.create(input({ name: '   ', email: 'blank@contract.example' })),
    outcome: 'VALIDATION',
    then: async (service) => expect((await service.list()).map((customer) => customer.email)).not.toContain('blank@contract.example'),
  },
  {
    title: 'an update changes the customer in place',
    act: async (service) => service.update((await withEmail(service, ADA)).id, input({ company: '', status: 'Inactive', location: 'Pittsburgh' })),
    outcome: 'done',
    then: async (service) => expect(await withEmail(service, ADA)).toMatchObject({ company: '', status: 'Inactive', location: 'Pittsburgh' }),
  },
  {
    title: 'an update keeps the customer’s own e-mail in another case',
    act: async (service) => service.update((await withEmail(service, ADA)).id, input({ email: 'ADA@contract.example' })),
    outcome: 'done',
  },
  {
    title: 'an update onto another customer’s e-mail is refused',
    act: async (service) => service.update((await withEmail(service, BEN)).id, input({ name: 'Ben Contract', email: ' Ada@Contract.example' })),
    outcome: 'CONFLICT',
    then: async (service) => expect(await withEmail(service, BEN)).toMatchObject({ name: 'Ben Contract' }),
  },
  {
    title: 'an update with a blank name is refused',
    act: async (service) => service.update((await withEmail(service, ADA)).id, input({ name: ' ' })),
    outcome: 'VALIDATION',
    then: async (service) => expect(await withEmail(service, ADA)).toMatchObject({ name: 'Ada Contract' }),
  },
  { title: 'an update of an unknown id is refused', act: (service) => service.update(UNKNOWN_ID, input({ email: 'none@contract.example' })), outcome: 'NOT_FOUND' },
  {
    title: 'a deleted customer leaves the directory',
    act: async (service) => service.delete((await withEmail(service, BEN)).id),
    outcome: 'done',
    then: async (service) => expect((await service.list()).map((customer) => customer.email)).not.toContain(BEN),
  },
  { title: 'a delete of an unknown id is refused', act: (service) => service.delete(UNKNOWN_ID), outcome: 'NOT_FOUND' },
];

/** Runs the table against a service made fresh for each case, holding Ada and Ben (`ada@` and `ben@contract.example`). */
export function customersContract(name: string, fresh: () => Promise<CustomersService>): void {
  serviceContract(`${name} keeps the customers contract`, async () => {
    const service = await fresh();
    await service.create(input());
    await service.create(input({ name: 'Ben Contract', email: BEN }));
    return service;
  }, CASES);
}
