// Paging the older invoice list over the 5,000-invoice seed with Harbor Goods in the older shape: the
// first, a middle and the last page. Prints median times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { classicRequest } from '../../../../core/classic/classicMethods';
import { medianMs } from '../../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../../core/session/testing/standInStores';
import { cursorText, invoiceListQuery, NO_FILTERS } from '../list/invoiceListModel';
import type { InvoiceListResponse } from '../model/InvoiceRecord';

const pageAt = (cursor: string | null) =>
  classicRequest<InvoiceListResponse>(API_ENDPOINTS.invoices.list, { params: invoiceListQuery(NO_FILTERS, cursor) });

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('pages through 5,000 invoices in the older shape', async () => {
  const cursors: (string | null)[] = [null];
  let rows = 0;
  for (;;) {
    const page = await pageAt(cursors[cursors.length - 1]);
    rows += page.invoices.length;
    const next = cursorText(page.last_key);
    if (!next) break;
    cursors.push(next);
  }
  expect(rows).toBeGreaterThanOrEqual(5000);
  const picks: Array<[string, number]> = [
    ['first', 0],
    ['middle', Math.floor(cursors.length / 2)],
    ['last', cursors.length - 1],
  ];
  const lines = [`older invoice list: ${rows} invoices in ${cursors.length} pages`];
  for (const [name, index] of picks) {
    const ms = await medianMs(11, () => pageAt(cursors[index]));
    lines.push(`  ${name} page (${index + 1}): median ${ms.toFixed(1)} ms`);
  }
  console.log(lines.join('\n'));
});
