// Listing 5,000 invoices of one store through the REST service against the stand-in, and the section's
// pure list functions over them. Prints median times and the answer's size; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN, MAIN_ID } from '../../../core/session/testing/standInStores';
import type { Invoice } from '../model/Invoice';
import { filterInvoices } from '../rules/filterInvoices';
import { DEFAULT_INVOICE_FILTERS, type InvoiceFilters } from '../rules/InvoiceFilters';
import { invoiceKpis } from '../rules/invoiceKpis';
import { invoiceStatusCounts } from '../rules/invoiceStatusCounts';
import { createInvoicesService } from './createInvoicesService';

let token = '';

beforeAll(async () => {
  await resetStandIn('large');
  token = await signInToStandIn('olivia.owner', HARBOR);
});

it('lists 5,000 invoices and filters, counts and sums them', async () => {
  const service = createInvoicesService(MAIN, createInventoryHostApi(HARBOR));
  let invoices: Invoice[] = [];
  const listMs = await medianMs(5, async () => {
    invoices = await service.list();
  });
  expect(invoices.length).toBeGreaterThanOrEqual(5000);

  const raw = await fetch(`${process.env.QMH_STANDIN_URL}/api/v1/invoices?location_id=${MAIN_ID}`, { headers: { Authorization: `Bearer ${token}`, 'X-Tenant-ID': HARBOR } });
  const bytes = (await raw.arrayBuffer()).byteLength;

  const now = new Date();
  const filters: Array<[string, Partial<InvoiceFilters>]> = [
    ['defaults (newest first)', {}],
    ['a product name, this year, by balance', { query: 'gloves', period: 'year', sort: 'balance' }],
    ['due in the next week, by due date', { due: 'next7', sort: 'due' }],
  ];
  const lines = [`list() of ${invoices.length} invoices: median ${listMs.toFixed(0)} ms, answer ${(bytes / 1024 / 1024).toFixed(2)} MiB`];
  for (const [name, change] of filters) {
    const ms = await medianMs(21, () => filterInvoices(invoices, { ...DEFAULT_INVOICE_FILTERS, ...change }, now));
    lines.push(`filterInvoices, ${name}: median ${ms.toFixed(2)} ms`);
  }
  lines.push(`invoiceStatusCounts: median ${(await medianMs(21, () => invoiceStatusCounts(invoices, now))).toFixed(2)} ms`);
  lines.push(`invoiceKpis: median ${(await medianMs(21, () => invoiceKpis(invoices, now))).toFixed(2)} ms`);
  console.log(lines.join('\n'));
});
