// The older list's cursor pages over 10,000 products in the older answer shape: the time per page at the
// first, a middle and the last page. Prints median times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { classicGet } from '../../../../core/classic/classicMethods';
import { medianMs as median } from '../../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { classicProductQuery } from './classicProductQuery';
import type { ClassicProduct } from './ClassicProduct';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';

interface CursorPage {
  products: ClassicProduct[];
  last_evaluated_key: string | null;
}

const pageAt = (cursor: string | null, search = '') =>
  classicGet<CursorPage>(API_ENDPOINTS.products.list, classicProductQuery({ category: 'all', cursor, search }));

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('pages through 10,009 products by cursor', async () => {
  const cursors: Array<string | null> = [null];
  const walk = performance.now();
  for (let page = await pageAt(null); page.last_evaluated_key; page = await pageAt(page.last_evaluated_key)) cursors.push(page.last_evaluated_key);
  const walked = performance.now() - walk;
  expect(cursors).toHaveLength(201);
  const at = (index: number) => median(15, () => pageAt(cursors[index]));
  console.log(
    [
      'Older list, 50 products a page, 10,009 products in the workspace:',
      `walk of all ${cursors.length} pages: ${walked.toFixed(0)} ms`,
      `first page: median ${(await at(0)).toFixed(1)} ms`,
      `middle page (101): median ${(await at(100)).toFixed(1)} ms`,
      `last page (201): median ${(await at(200)).toFixed(1)} ms`,
      `search "Hinge 04", first page: median ${(await median(15, () => pageAt(null, 'Hinge 04'))).toFixed(1)} ms`,
    ].join('\n  '),
  );
});
