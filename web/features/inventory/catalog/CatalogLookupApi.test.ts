// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { ApiError } from '../../../core/session/ApiError';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { CatalogLookupApi } from './CatalogLookupApi';
import type { CatalogRecordDto } from './catalogMatchFromDto';

const RECORD: CatalogRecordDto = {
  title: 'Cordless Drill',
  brand: 'Harborline',
  model_or_mpn: 'HL-D12',
  category: null,
  description: 'Compact',
  upc: '098765432105',
  image_urls: ['https://media.test/a.png', 'https://media.test/b.png'],
  data_source: 'MANUAL',
};

const lookupAnswering = (answer: () => unknown) => {
  const fake = fakeApiSession(answer);
  return { lookup: new CatalogLookupApi(fake.session), calls: fake.calls };
};

describe('CatalogLookupApi', () => {
  it('asks with the trimmed code only and maps the record', async () => {
    const { lookup, calls } = lookupAnswering(() => RECORD);
    await expect(lookup.findByCode('  098765432105 ')).resolves.toEqual({
      name: 'Cordless Drill',
      brand: 'Harborline',
      modelNumber: 'HL-D12',
      category: undefined,
      description: 'Compact',
      barcode: '098765432105',
      imageUrl: 'https://media.test/a.png',
      source: 'the shared product catalog',
    });
    expect(calls).toEqual([{ path: '/api/v1/catalog/lookup', query: [['upc', '098765432105']], method: 'GET', body: undefined }]);
  });

  it.each([
    { source: 'ICECAT', shown: 'Icecat' },
    { source: 'MANUAL', shown: 'the shared product catalog' },
    { source: 'SOMEWHERE_ELSE', shown: 'SOMEWHERE_ELSE' },
    { source: 'toString', shown: 'toString' },
  ])('source $source is shown as $shown', async ({ source, shown }) => {
    const { lookup } = lookupAnswering(() => ({ ...RECORD, data_source: source }));
    expect((await lookup.findByCode('1'))?.source).toBe(shown);
  });

  it.each<{ title: string; failure: unknown; outcome: null | { code: string; message: string } }>([
    { title: '404 of the suite', failure: new ApiError('Not found', 404), outcome: null },
    { title: '404 of the REST client', failure: new APIClientError('Not found', 404, 'not_found'), outcome: null },
    { title: '422', failure: new ApiError('upc must be a barcode', 422), outcome: { code: 'INVALID', message: 'upc must be a barcode' } },
    { title: '400', failure: new APIClientError('bad', 400), outcome: { code: 'INVALID', message: 'bad' } },
    { title: '500', failure: new ApiError('boom', 500), outcome: { code: 'UNAVAILABLE', message: 'The product catalog is unavailable.' } },
    {
      title: 'a network failure',
      failure: new APIClientError("Couldn't reach the server.", 0, 'NETWORK_ERROR'),
      outcome: { code: 'UNAVAILABLE', message: 'The product catalog is unavailable.' },
    },
    { title: 'a plain error', failure: new Error('odd'), outcome: { code: 'UNAVAILABLE', message: 'The product catalog is unavailable.' } },
  ])('$title', async ({ failure, outcome }) => {
    const { lookup } = lookupAnswering(() => {
      throw failure;
    });
    const result = lookup.findByCode('12345678');
    if (outcome === null) await expect(result).resolves.toBeNull();
    else await expect(result).rejects.toMatchObject({ name: 'ProductLookupError', ...outcome });
  });
});
