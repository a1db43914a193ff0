// The REST customers service and the older page's calls against the running stand-in.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { listClassicCustomers, saveClassicCustomer } from '../classic/api/classicCustomersApi';
import type { CustomerInput } from '../model/Customer';
import { CustomersApi } from './CustomersApi';
import { refusalOf } from '../../../core/testing/refusalOf';
import { CustomerError } from './CustomerError';

const CIBAO_ID = '5eed0000-0000-4000-8000-000000010007';
const RUTH_ID = '5eed0000-0000-4000-8000-000000010006';
const NORTHWIND_CUSTOMER_ID = '5eed0000-0000-4000-8000-000000010101';

const customers = () => new CustomersApi(createInventoryHostApi(HARBOR));

const input = (overrides: Partial<CustomerInput> = {}): CustomerInput => ({
  name: 'Wren Albright',
  company: 'Albright Joinery',
  email: 'wren@albright.example',
  phone: '+1 207 555-0999',
  location: 'Bath',
  address: '',
  state: 'ME',
  status: 'Active',
  ...overrides,
});

const failureOf = (work: Promise<unknown>) => refusalOf(work, CustomerError);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('CustomersApi against the stand-in', () => {
  it('counts each customer’s invoices from the seeded invoices', async () => {
    const counts = Object.fromEntries((await customers().list()).map((customer) => [customer.name, customer.totalInvoices]));
    expect(counts).toMatchObject({ 'Cibao Builders Group': 2, 'Malecon Auto Repair': 2, 'Yaque Machinery': 2, 'Dana Whitfield': 0 });
    expect(Object.values(counts).reduce((sum, count) => sum + count, 0)).toBe(6);
  });

  it('creates, answers a second create with the same e-mail in another case with that customer, updates and deletes', async () => {
    const service = customers();
    const before = (await service.list()).length;
    const created = await service.create(input());
    expect(created).toMatchObject({ name: 'Wren Albright', company: 'Albright Joinery', location: 'Bath', status: 'Active', matchedExisting: false });

    const again = await service.create(input({ name: 'Someone Else', email: '  WREN@Albright.Example ' }));
    expect(again).toMatchObject({ id: created.id, name: 'Wren Albright', matchedExisting: true });
    expect((await service.list()).length).toBe(before + 1);

    const updated = await service.update(created.id, input({ company: ' ', status: 'Inactive', location: 'Portland' }));
    expect(updated).toMatchObject({ id: created.id, company: '', status: 'Inactive', location: 'Portland' });
    expect((await service.list()).find((customer) => customer.id === created.id)).toMatchObject({ status: 'Inactive', company: '' });

    await service.delete(created.id);
    expect((await service.list()).map((customer) => customer.id)).not.toContain(created.id);
  });

  it('refuses another workspace’s customer as not found and a read-only member’s writes', async () => {
    expect(await failureOf(customers().update(NORTHWIND_CUSTOMER_ID, input()))).toMatchObject({ code: 'NOT_FOUND' });
    expect(await failureOf(customers().delete(NORTHWIND_CUSTOMER_ID))).toMatchObject({ code: 'NOT_FOUND' });

    await signInToStandIn('rita.readonly', HARBOR);
    const readOnly = customers();
    expect((await readOnly.list()).length).toBeGreaterThan(0);
    // One at a time: a refusal that lands while an earlier one is awaited would have no handler yet.
    for (const write of [() => readOnly.create(input()), () => readOnly.update(CIBAO_ID, input()), () => readOnly.delete(CIBAO_ID)])
      expect(await failureOf(write())).toMatchObject({ code: 'UNAVAILABLE', message: 'Your role in this workspace doesn’t allow this change.' });
  });
});

describe('the older customers page’s calls', () => {
  it('reads the envelope, and treats SQL-looking and % searches as plain text', async () => {
    await saveClassicCustomer(null, { name: '100% Parts', email: 'parts@example.com', phone: '', address: '', notes: '' });
    expect((await listClassicCustomers('')).length).toBe(12);
    expect((await listClassicCustomers('  whit ')).map((customer) => customer.name)).toEqual(['Dana Whitfield']);
    expect((await listClassicCustomers('%')).map((customer) => customer.name)).toEqual(['100% Parts']);
    expect(await listClassicCustomers("' OR '1'='1")).toEqual([]);
    expect(await listClassicCustomers('_')).toEqual([]);
  });

  it('an older update leaves company, city, state and status as they were', async () => {
    await saveClassicCustomer(RUTH_ID, { name: 'Ruth Calloway', email: 'ruth@calloway.example', phone: '', address: '88 Market St', notes: 'Gate code 4411' });
    expect((await listClassicCustomers('ruth'))[0]).toMatchObject({ email: 'ruth@calloway.example', phone: '+1 603 555-0125', notes: 'Gate code 4411' });

    expect((await customers().list()).find((customer) => customer.id === RUTH_ID)).toMatchObject({
      company: 'Calloway Fencing',
      location: 'Portsmouth',
      state: 'NH',
      status: 'Inactive',
      email: 'ruth@calloway.example',
      // A field the older body leaves out is kept, the phone too.
      phone: '+1 603 555-0125',
    });
  });
});
