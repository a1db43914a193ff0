import { waitFor } from '@testing-library/react';
import { renderAtStore } from '../../../core/data/testing/renderAtStore';
import { describe, expect, it } from 'vitest';
import type { SectionData } from '../../../core/section/SectionData';
import type { Store } from '../../../core/session/Store';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import { useInvoiceList, type Invoice } from '../../invoices/index';
import type { Customer } from '../model/Customer';
import { useCustomerList } from './useCustomerList';

// Two customers; the workspace's invoices are at two stores, one of them without a customer.
const CUSTOMERS = [
  { id: 'c-1', name: 'Dana', status: 'ACTIVE' },
  { id: 'c-2', name: 'Luis', status: 'ACTIVE' },
];
const INVOICES = [
  { id: 'i-1', invoice_number: 'INV-1', status: 'sent', customer_id: 'c-1', location_id: 'main' },
  { id: 'i-2', invoice_number: 'INV-2', status: 'sent', customer_id: 'c-2', location_id: 'main' },
  { id: 'i-3', invoice_number: 'INV-3', status: 'sent', customer_id: 'c-2', location_id: 'north' },
  { id: 'i-4', invoice_number: 'INV-4', status: 'sent', customer_id: null, location_id: 'north' },
];

function route(call: RecordedCall) {
  if (call.path === '/api/v1/customers') return CUSTOMERS;
  const location = new Map(call.query).get('location_id');
  return location ? INVOICES.filter((invoice) => invoice.location_id === location) : INVOICES;
}

let invoices: SectionData<Invoice[]>;
let customers: SectionData<Customer[]>;

/** Invoices and a section that needs the customers open at once, as the Invoices section is. */
function Readers() {
  invoices = useInvoiceList(() => 'failed');
  customers = useCustomerList(() => 'failed');
  return null;
}

describe('the customer list’s invoice counts', () => {
  it.each<{ title: string; store: Partial<Store>; invoiceReads: string[] }>([
    { title: 'come from the session’s invoice list where the store is the whole workspace, one read for both', store: { id: 'ws' }, invoiceReads: [''] },
    {
      title: 'are the whole workspace’s where the store is one location, whose own list holds only its invoices',
      store: { id: 'main', apiLocationId: 'main' },
      invoiceReads: ['location_id=main', ''],
    },
  ])('$title', async ({ store, invoiceReads }) => {
    const { session, calls } = fakeApiSession(route);
    renderAtStore(session, store, <Readers />);
    await waitFor(() => expect([invoices.status, customers.status]).toEqual(['ready', 'ready']));
    expect(customers.data.map((customer) => [customer.id, customer.totalInvoices])).toEqual([
      ['c-1', 1],
      ['c-2', 2],
    ]);
    const reads = calls.filter((call) => call.path === '/api/v1/invoices').map((call) => new URLSearchParams(call.query).toString());
    expect(reads.sort()).toEqual([...invoiceReads].sort());
  });
});
