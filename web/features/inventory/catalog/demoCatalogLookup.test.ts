// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { demoCatalogLookup } from './demoCatalogLookup';

describe('demoCatalogLookup', () => {
  it.each([
    { code: '885911425315', model: 'DCF887B' },
    { code: ' 885-911 425-315 ', model: 'DCF887B' },
    { code: 'dcf887b', model: 'DCF887B' },
    { code: 'MM-400', model: 'MM400' },
    { code: '092644690204', model: 'MM400' },
    { code: '885911425316', model: null },
    { code: 'Impact', model: null },
    { code: '', model: null },
  ])('$code finds $model', async ({ code, model }) => {
    const match = await demoCatalogLookup.findByCode(code);
    expect(match?.modelNumber ?? null).toBe(model);
    if (match) expect(match.source).toBe('Demo product catalog');
  });
});
