import { act, renderHook, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { InvoiceCustomer as Customer, InvoiceCustomerDirectory } from '../model/InvoiceCustomer';
import { anInvoice } from '../testing/anInvoice';
import { customerOptionLabel, matchingCustomers } from './customerChoice';
import type { ContactFields } from './formChanges';
import { newInvoiceState } from './initialFormState';
import type { InvoiceFormState } from './InvoiceFormState';
import { useCustomerBlock, type CustomerBlockDeps } from './useCustomerBlock';

const customer = (overrides: Partial<Customer>): Customer => ({
  id: 'c-1', name: 'Dana Whitfield', company: 'Whitfield Goods', email: 'dana@whitfield.example', phone: '555-0101', location: 'Bath', address: '', status: 'Active', ...overrides,
});
const DANA = customer({});
const LUIS = customer({ id: 'c-2', name: 'Luis Mora', company: '', email: 'luis@mora.example', phone: '555-0202', address: '9 Main St' });
const GONE = customer({ id: 'c-3', name: 'Ines Old', email: 'ines@old.example', status: 'Inactive' });

// The directory's own e-mail matching is the customers domain's, tested there; this one matches exactly.
function fakeDirectory(listed: Customer[] = [DANA, LUIS, GONE], create?: InvoiceCustomerDirectory['create']) {
  return {
    list: vi.fn(async () => listed),
    create: vi.fn(create ?? (async (input) => ({ ...input, id: 'c-new', matchedExisting: false }))),
    findByEmail: (customers: readonly Customer[], email: string) => (email ? customers.find((known) => known.email === email) : undefined),
  } satisfies InvoiceCustomerDirectory;
}

function renderBlock(directory: InvoiceCustomerDirectory, extra: Partial<CustomerBlockDeps> = {}, start: Partial<InvoiceFormState> = {}) {
  const openings: ContactFields[] = [];
  const view = renderHook(() => {
    const [state, setState] = useState<InvoiceFormState>({ ...newInvoiceState('2026-03-01', undefined), ...start });
    const patch = (change: Partial<InvoiceFormState>) => setState((current) => ({ ...current, ...change }));
    const block = useCustomerBlock({ directory, state, patch, clearSubmitMessage: () => {}, onOpeningContact: (contact) => openings.push(contact), ...extra });
    return { state, patch, block };
  });
  return { ...view, openings };
}

describe('the customer block', () => {
  it('lists only active customers', async () => {
    const { result } = renderBlock(fakeDirectory());
    await waitFor(() => expect(result.current.block.customers.map((c) => c.id)).toEqual(['c-1', 'c-2']));
  });

  it.each([
    ['part of a name in any case', 'MORA', ['c-2']],
    ['the company', 'goods', ['c-1']],
    ['the e-mail', '@mora', ['c-2']],
    ['the phone', '0101', ['c-1']],
    ['blanks only', '  ', ['c-1', 'c-2']],
  ])('searches %s', (_name, search, ids) => {
    expect(matchingCustomers([DANA, LUIS], search).map((c) => c.id)).toEqual(ids);
  });

  it('labels an option with the name, the company when there is one, and the e-mail', () => {
    expect([DANA, LUIS].map(customerOptionLabel)).toEqual(['Dana Whitfield - Whitfield Goods - dana@whitfield.example', 'Luis Mora - luis@mora.example']);
  });

  it('registers a typed customer, then selects it and keeps the typed fields', async () => {
    const service = fakeDirectory();
    const { result } = renderBlock(service, {}, { customerMode: 'new', customerName: 'Wren Albright', customerEmail: 'wren@albright.example', customerAddress: '3 Elm St' });
    await waitFor(() => expect(service.list).toHaveBeenCalled());
    await act(() => result.current.block.register());
    expect(service.create).toHaveBeenCalledWith(expect.objectContaining({ name: 'Wren Albright', email: 'wren@albright.example', location: '3 Elm St', status: 'Active' }));
    expect(result.current.state).toMatchObject({ customerId: 'c-new', customerMode: 'existing', customerName: 'Wren Albright' });
    expect(result.current.block.registration.success).toBe('Wren Albright was added to Customers and is selected on this invoice.');
    expect(result.current.block.customers[0].id).toBe('c-new');
  });

  it.each([
    ['an e-mail the directory finds selects that customer without a request', { customerName: 'D. W.', customerEmail: 'dana@whitfield.example' }, 0, 'Dana Whitfield is already in Customers with this email, so that customer is selected on this invoice.', ''],
    ['an e-mail it does not find asks the service', { customerName: 'No Mail', customerEmail: '' }, 1, 'No Mail was added to Customers and is selected on this invoice.', ''],
    ['no name sends nothing', { customerName: '  ', customerEmail: 'x@y.example' }, 0, '', 'Enter the customer name before registering them.'],
  ])('%s', async (_name, typed, requests, success, error) => {
    const service = fakeDirectory();
    const { result } = renderBlock(service, {}, { customerMode: 'new', ...typed });
    await waitFor(() => expect(result.current.block.customers).toHaveLength(2));
    await act(() => result.current.block.register());
    expect(service.create).toHaveBeenCalledTimes(requests);
    expect(result.current.block.registration).toMatchObject({ success, error });
  });

  it.each([
    ['with its reason', new Error('Service down.'), 'The customer could not be registered: Service down.'],
    ['without one', new Error(''), 'The customer could not be registered.'],
  ])('a failed registration says so %s and keeps the typed fields and the new mode', async (_name, failure, message) => {
    const service = fakeDirectory([], async () => Promise.reject(failure));
    const { result } = renderBlock(service, {}, { customerMode: 'new', customerName: 'Wren' });
    await act(() => result.current.block.register());
    expect(result.current.block.registration.error).toBe(message);
    expect(result.current.state).toMatchObject({ customerMode: 'new', customerName: 'Wren', customerId: '' });
  });

  it('selects the preselected customer once the directory is in, filling the contact from it, and only once', async () => {
    const { result, openings } = renderBlock(fakeDirectory(), { preselectId: 'c-2' });
    await waitFor(() => expect(result.current.state.customerId).toBe('c-2'));
    expect(result.current.state).toMatchObject({ customerName: 'Luis Mora', customerAddress: '9 Main St', customerPhone: '555-0202' });
    expect(openings).toEqual([{ name: 'Luis Mora', email: 'luis@mora.example', address: '9 Main St', phone: '555-0202' }]);
    act(() => result.current.block.choose(''));
    act(() => result.current.patch({ customerName: '' }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(result.current.state.customerId).toBe('');
    expect(openings).toHaveLength(1);
  });

  it('refreshes a draft’s contact from its customer’s current record, with the note', async () => {
    const draft = anInvoice({ status: 'Draft', customerId: 'c-1', customerName: 'Dana Whitfield', customerEmail: 'dana@whitfield.example', customerPhone: '555-0000', customerAddress: 'Bath' });
    const { result } = renderBlock(fakeDirectory(), { draft }, { customerId: 'c-1', customerPhone: '555-0000' });
    await waitFor(() => expect(result.current.state.customerPhone).toBe('555-0101'));
    expect(result.current.block.refreshedFields).toEqual(['Phone']);
  });

  it.each([
    ['inactive', 'c-3'],
    ['gone', 'c-9'],
  ])('leaves a draft whose customer is %s unchanged, without a note', async (_name, id) => {
    const service = fakeDirectory();
    const draft = anInvoice({ status: 'Draft', customerId: id, customerName: 'Old Name', customerEmail: 'old@x.example' });
    const { result } = renderBlock(service, { draft }, { customerId: id, customerName: 'Old Name', customerEmail: 'old@x.example' });
    await waitFor(() => expect(service.list).toHaveBeenCalled());
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(result.current.state).toMatchObject({ customerName: 'Old Name', customerEmail: 'old@x.example' });
    expect(result.current.block.refreshedFields).toEqual([]);
  });

  it('leaves the select empty when the directory fails, and a typed customer still works', async () => {
    const service = fakeDirectory();
    service.list.mockRejectedValueOnce(new Error('down'));
    const { result } = renderBlock(service, { preselectId: 'c-1' });
    await waitFor(() => expect(service.list).toHaveBeenCalled());
    act(() => result.current.patch({ customerName: 'Walk-in' }));
    expect(result.current.block.customers).toEqual([]);
    expect(result.current.state).toMatchObject({ customerId: '', customerName: 'Walk-in' });
  });
});
