import { waitFor } from '@testing-library/react';
import { renderAtStore } from '../../../core/data/testing/renderAtStore';
import { describe, expect, it } from 'vitest';
import type { SectionData } from '../../../core/section/SectionData';
import type { Store } from '../../../core/session/Store';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import { useInvoiceList, type Invoice } from '../../invoices/index';
import { createCustomersService } from '../api/createCustomersService';
import type { CustomersService } from '../api/CustomersService';
import { useCustomerDirectory, type CustomerDirectory } from '../section/useCustomerDirectory';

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
let directory: CustomerDirectory;

/** The store's invoices and the customer directory open at once, as the Customers section has them. */
function Readers({ service }: { service: CustomersService }) {
  invoices = useInvoiceList(() => 'failed');
  directory = useCustomerDirectory(service);
  return null;
}

describe('the customer directory’s invoice counts', () => {
  it.each<{ title: string; store: Partial<Store>; invoiceReads: string[] }>([
    { title: 'come from the session’s invoice list where the store is the whole workspace, one read for both', store: { id: 'ws' }, invoiceReads: [''] },
    {
      title: 'are the whole workspace’s where the store is one location, whose own list holds only its invoices',
      store: { id: 'main', apiLocationId: 'main' },
      invoiceReads: ['location_id=main', 'view=activity'],
    },
  ])('$title, after the rows', async ({ store, invoiceReads }) => {
    let answerInvoices!: () => void;
    const invoicesOut = new Promise<void>((resolve) => (answerInvoices = resolve));
    const { session, calls } = fakeApiSession(async (call) => {
      if (call.path !== '/api/v1/customers') await invoicesOut;
      return route(call);
    });
    renderAtStore(session, store, <Readers service={createCustomersService(session)} />);
    // The rows do not wait for the invoices; their counts do.
    await waitFor(() => expect(directory.customers).toHaveLength(2));
    expect(directory.counting).toBe(true);
    answerInvoices();
    await waitFor(() => expect([invoices.status, directory.counting]).toEqual(['ready', false]));
    expect(directory.customers.map((customer) => [customer.id, customer.totalInvoices])).toEqual([
      ['c-1', 1],
      ['c-2', 2],
    ]);
    const reads = calls.filter((call) => call.path === '/api/v1/invoices').map((call) => new URLSearchParams(call.query).toString());
    expect(reads.sort()).toEqual([...invoiceReads].sort());
  });
});
