import { act, waitFor } from '@testing-library/react';
import { renderAtStore } from '../../../core/data/testing/renderAtStore';
import { validatingSession } from '../../../core/data/testing/validatingSession';
import { describe, expect, it } from 'vitest';
import { useCheckListsOnEntry } from '../../../core/data/useCheckListsOnEntry';
import type { SectionData } from '../../../core/section/SectionData';
import type { Store } from '../../../core/session/Store';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import { useCustomerInvoiceCounts, useCustomerList, type Customer, type InvoiceCounts } from '../../customers/index';
import { useInvoiceList, type Invoice } from '../../invoices/index';
import { repMonthKey } from '../model/repDates';
import { loadingWindow } from './loadingWindow';
import { useRepresentativesData, type RepresentativesData } from './useRepresentativesData';

// The sales window starts on the 1st of a month: one invoice that day, one the day before it, one unattributed.
const windowStart = repMonthKey(loadingWindow().salesFrom);
const dayBefore = (() => {
  const [year, month] = windowStart.split('-').map(Number);
  const last = new Date(year, month - 1, 0);
  return `${last.getFullYear()}-${String(last.getMonth() + 1).padStart(2, '0')}-${String(last.getDate()).padStart(2, '0')}`;
})();
const invoice = (id: string, location: string, date: string, customer: string | null, representative: string | null) => ({
  id,
  invoice_number: id.toUpperCase(),
  status: 'sent',
  invoice_date: date,
  due_date: date,
  customer_id: customer,
  representative_id: representative,
  subtotal: '100.00',
  discount_amount: '10.00',
  total: '108.00',
  location_id: location,
  line_items: [{ id: `${id}-line`, quantity: 1, snapshot_product_name: 'Lamp', unit_price: '100.00', subtotal: '100.00' }],
  payments: [{ id: `${id}-pay`, amount: '50.00', paid_at: null, created_at: `${date} 10:00:00` }],
  row_version: 1,
  created_at: `${date}T10:00:00Z`,
  updated_at: `${date}T10:00:00Z`,
});
const INVOICES = [
  invoice('i-1', 'main', windowStart, 'c-1', 'rep-1'),
  invoice('i-2', 'north', windowStart, 'c-1', 'rep-2'),
  invoice('i-3', 'north', dayBefore, 'c-2', 'rep-1'),
  invoice('i-4', 'main', windowStart, null, null),
];

function route(call: RecordedCall) {
  if (call.path === '/api/v1/customers') return [{ id: 'c-1', name: 'Dana', status: 'ACTIVE' }, { id: 'c-2', name: 'Luis', status: 'ACTIVE' }];
  if (call.path === '/api/v1/representatives' || call.path === '/api/v1/returns') return [];
  const query = new Map(call.query);
  const location = query.get('location_id');
  const since = query.get('start_date');
  return INVOICES.filter((one) => (!location || one.location_id === location) && (!since || one.invoice_date >= since));
}

let invoices: SectionData<Invoice[]>;
let customers: SectionData<Customer[]>;
let counts: InvoiceCounts;
let team: RepresentativesData;

/** The customer list with its counts, and the representatives with their sales. */
function CountsAndSales() {
  customers = useCustomerList(() => 'failed');
  counts = useCustomerInvoiceCounts();
  team = useRepresentativesData();
  return null;
}

/** Invoices besides them: the sections a user opens one after another. */
function WithInvoices() {
  invoices = useInvoiceList(() => 'failed');
  return <CountsAndSales />;
}

describe('the workspace’s invoices', () => {
  it.each<{ title: string; store: Partial<Store>; withInvoices: boolean; invoiceReads: string[] }>([
    { title: 'come with the invoice list where the store is the whole workspace', store: { id: 'ws' }, withInvoices: true, invoiceReads: [''] },
    {
      title: 'are their activity alone where the session holds no invoice list',
      store: { id: 'ws' },
      withInvoices: false,
      invoiceReads: ['view=activity'],
    },
    {
      title: 'are one read beside the store’s own list where the store is a location',
      store: { id: 'main', apiLocationId: 'main' },
      withInvoices: true,
      invoiceReads: ['location_id=main', 'view=activity'],
    },
  ])('$title, for the customers’ counts and the representatives’ sales alike', async ({ store, withInvoices, invoiceReads }) => {
    const { session, calls } = fakeApiSession(route);
    renderAtStore(session, store, withInvoices ? <WithInvoices /> : <CountsAndSales />);
    await waitFor(() => expect([customers.status, team.status, counts.state]).toEqual(['ready', 'ready', 'counted']));
    if (withInvoices) await waitFor(() => expect(invoices.status).toBe('ready'));
    const reads = calls.filter((call) => call.path === '/api/v1/invoices').map((call) => new URLSearchParams(call.query).toString());
    expect(reads.sort()).toEqual(invoiceReads);
    expect(counts.state === 'counted' && [...counts.byCustomer].sort()).toEqual([
      ['c-1', 2],
      ['c-2', 1],
    ]);
    // Only attributed invoices from the window's first day on, read as the sales read reads them.
    expect(team.sales.map((sale) => [sale.id, sale.representativeId, sale.netTotal, sale.payments])).toEqual([
      ['i-1', 'rep-1', 90, [{ amount: 50, paidAt: `${windowStart}T10:00:00Z` }]],
      ['i-2', 'rep-2', 90, [{ amount: 50, paidAt: `${windowStart}T10:00:00Z` }]],
    ]);
  });
});

/** The workspace's lists behind validators; `write` is another member's, which bumps every read of the list. */
function workspaceService() {
  const lists = new Map<string, unknown[]>([
    ['/api/v1/invoices', [INVOICES[0]]],
    ['/api/v1/returns', []],
    ['/api/v1/representatives', []],
  ]);
  const service = validatingSession((path) => lists.get(path.split('?')[0]) ?? []);
  const write = (list: string, rows: unknown[]) => {
    lists.set(list, rows);
    for (const path of new Set(service.gets.map((get) => get.path))) if (path.split('?')[0] === list) service.change(path);
  };
  const answers = () => service.gets.map((get) => get.status);
  return { session: service.session, write, answers };
}

function Team() {
  team = useRepresentativesData();
  return null;
}

function Suite({ section }: { section: string }) {
  useCheckListsOnEntry(section);
  return section.startsWith('team') ? <Team key={section} /> : null;
}

const aReturnLine = { id: 'r-1', action_type: 'return', representative_id: 'rep-1', invoice_id: 'i-1', created_at: new Date().toISOString(), snapshot_unit_price: '20.00', returned_quantity: 1 };

describe('the representatives’ activity, at the next visit', () => {
  it.each([
    { title: 'unchanged: 304s and the same activity', write: undefined, sales: ['i-1'], returns: 0 },
    { title: 'after another member’s invoice: its sale', write: ['/api/v1/invoices', [INVOICES[0], invoice('i-5', 'main', windowStart, 'c-2', 'rep-2')]] as const, sales: ['i-1', 'i-5'], returns: 0 },
    { title: 'after another member’s return: the return', write: ['/api/v1/returns', [aReturnLine]] as const, sales: ['i-1'], returns: 1 },
  ])('$title', async ({ write, sales, returns }) => {
    const service = workspaceService();
    const suite = renderAtStore(service.session, { id: 'ws' }, <Suite section="team" />);
    await waitFor(() => expect(team.status).toBe('ready'));
    const first = team.sales;
    suite.rerender(<Suite section="elsewhere" />);
    const before = service.answers().length;
    if (write) await act(async () => service.write(write[0], [...write[1]]));
    suite.rerender(<Suite section="team again" />);
    await waitFor(() => {
      expect(team.sales.map((sale) => sale.id)).toEqual(sales);
      expect(team.returns).toHaveLength(returns);
      expect(service.answers().length).toBeGreaterThan(before);
    });
    await waitFor(() => expect(service.answers().slice(before).filter((answer) => answer === 200)).toHaveLength(write ? 1 : 0));
    if (!write) expect(team.sales).toBe(first);
  });
});
