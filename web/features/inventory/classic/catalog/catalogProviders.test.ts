import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../../../../core/host/testing/installFakeHost';
import {
  CatalogAuthError,
  CatalogConfigError,
  CatalogHttpError,
  CatalogInputError,
  CatalogNotFoundError,
  CatalogTransportError,
} from './catalogErrors';
import { getCatalogProvider } from './getCatalogProvider';
import { homeDepotProvider, pickSearchHit } from './homeDepotProvider';
import { lookupIcecatByGtin, lookupIcecatByProductCode } from './icecatLookup';
import { IcecatMissingGtinError, IcecatNotFoundError } from './icecatErrors';
import { icecatProvider, toCatalogError } from './icecatProvider';
import { mapHomeDepotProduct } from './mapHomeDepotProduct';
import { mapIcecatProduct } from './mapIcecatProduct';

const settings = vi.hoisted(() => ({}) as Record<string, string>);
vi.mock('../../../../core/config/buildSettings', () => ({ BUILD_SETTINGS: settings }));

const EMPTY = {
  icecatShopname: '',
  icecatApiToken: '',
  icecatContentToken: '',
  icecatBaseUrl: '',
  searchApiKey: '',
  searchApiHost: '',
  catalogProvider: '',
};
const CONFIGURED = {
  ...EMPTY,
  icecatShopname: 'shop',
  icecatApiToken: 'api-t',
  icecatContentToken: 'content-t',
  icecatBaseUrl: 'https://icecat.test/api//',
  searchApiKey: 'key-1',
  searchApiHost: 'https://search.test',
};

const fetchMock = vi.fn<typeof fetch>();
const answer = (status: number, body: unknown = {}) =>
  new Response(typeof body === 'string' ? body : JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });
const sentUrl = (call = 0) => new URL(String(fetchMock.mock.calls[call][0]));
const sentHeaders = (call = 0) => fetchMock.mock.calls[call][1]?.headers as Record<string, string>;

beforeEach(() => {
  Object.assign(settings, CONFIGURED);
  vi.stubGlobal('fetch', fetchMock);
});
afterEach(() => {
  fetchMock.mockReset();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('getCatalogProvider', () => {
  it.each([
    ['', 'serpapi-homedepot', 0],
    [' icecat ', 'icecat', 0],
    ['serpapi-homedepot', 'serpapi-homedepot', 0],
    ['acme', 'serpapi-homedepot', 1],
  ])('setting %j gives %s with %i warning(s) per call', (setting, id, warnings) => {
    settings.catalogProvider = setting;
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(getCatalogProvider().id).toBe(id);
    expect(getCatalogProvider().id).toBe(id);
    expect(warn).toHaveBeenCalledTimes(2 * warnings);
    if (warnings) expect(warn).toHaveBeenCalledWith("Unknown catalog provider 'acme', using default.");
  });
});

describe('with the default empty settings', () => {
  beforeEach(() => Object.assign(settings, EMPTY));

  it('both providers are unconfigured and fail before any request, naming the settings in order', async () => {
    expect(icecatProvider.isConfigured).toBe(false);
    expect(homeDepotProvider.isConfigured).toBe(false);
    const icecat = await icecatProvider.lookup({ gtin: '123' }).catch((error) => error);
    expect(icecat).toBeInstanceOf(CatalogConfigError);
    expect(icecat.missing).toEqual(['VITE_ICECAT_SHOPNAME', 'VITE_ICECAT_API_TOKEN', 'VITE_ICECAT_CONTENT_TOKEN', 'VITE_ICECAT_BASE_URL']);
    expect(icecat.message).toBe(
      'Catalog provider not configured: VITE_ICECAT_SHOPNAME, VITE_ICECAT_API_TOKEN, VITE_ICECAT_CONTENT_TOKEN, VITE_ICECAT_BASE_URL',
    );
    const search = await getCatalogProvider().lookup({ brand: 'B', model: 'M' }).catch((error) => error);
    expect(search).toBeInstanceOf(CatalogConfigError);
    expect(search.missing).toEqual(['VITE_SEARCH_API_KEY', 'VITE_SEARCH_API_HOST']);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('a blank GTIN is refused before the configuration', async () => {
    await expect(lookupIcecatByGtin('  ')).rejects.toBeInstanceOf(IcecatMissingGtinError);
  });
});

describe('Icecat requests', () => {
  it('asks by GTIN and by brand and product code with both tokens and JSON accepted', async () => {
    fetchMock.mockImplementation(async () => answer(200, { msg: 'OK', data: { GeneralInfo: { GTIN: ['0001'] } } }));
    expect((await lookupIcecatByGtin(' 4006 ')).gtin).toBe('4006');
    expect(`${sentUrl(0)}`).toBe('https://icecat.test/api/?GTIN=4006&lang=en&shopname=shop');
    expect(sentHeaders(0)).toEqual({ 'api-token': 'api-t', 'content-token': 'content-t', Accept: 'application/json' });
    expect((await lookupIcecatByProductCode(' Acme & Co ', ' X 1 ')).gtin).toBe('0001');
    expect(`${sentUrl(1)}`).toBe('https://icecat.test/api/?Brand=Acme+%26+Co&ProductCode=X+1&lang=en&shopname=shop');
  });

  it.each([
    [404, {}, CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [401, {}, CatalogAuthError, 'Icecat rejected the request credentials (401/403).'],
    [403, {}, CatalogAuthError, 'Icecat rejected the request credentials (401/403).'],
    [500, {}, CatalogHttpError, 'HTTP 500'],
    [200, 'not json', CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [200, { msg: 'Error', data: { GeneralInfo: {} } }, CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [200, { msg: 'OK', data: {} }, CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [200, ['not an object'], CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
  ])('status %i with %j fails as %o', async (status, body, kind, message) => {
    fetchMock.mockResolvedValue(answer(status, body));
    const error = await icecatProvider.lookup({ gtin: '1' }).catch((failure) => failure);
    expect(error).toBeInstanceOf(kind);
    expect(error.message).toBe(message);
  });

  it.each([{ msg: ' ok ' }, { msg: '' }, { msg: 7 }, {}])('accepts a payload with %j and GeneralInfo', async (extra) => {
    fetchMock.mockResolvedValue(answer(200, { ...extra, data: { GeneralInfo: { Title: 'T' } } }));
    expect((await lookupIcecatByGtin('1')).title).toBe('T');
  });

  it('a failed request is a transport error; blanks for GTIN, brand and model ask for an MPN', async () => {
    fetchMock.mockRejectedValue(new TypeError('network down'));
    const error = await icecatProvider.lookup({ gtin: '1' }).catch((failure) => failure);
    expect(error).toBeInstanceOf(CatalogTransportError);
    expect(error.message).toBe('The Icecat request could not be completed: network down');
    const input = await icecatProvider.lookup({ gtin: '  ', brand: '', model: '' }).catch((failure) => failure);
    expect(input).toBeInstanceOf(CatalogInputError);
    expect(input.message).toBe('An MPN is required to perform a lookup.');
  });

  it('aborts a request without an answer after 15 s', async () => {
    vi.useFakeTimers();
    fetchMock.mockImplementation(
      (_url, init) => new Promise((_resolve, reject) => init?.signal?.addEventListener('abort', () => reject(init.signal?.reason))),
    );
    const pending = lookupIcecatByGtin('1').catch((failure) => failure);
    await vi.advanceTimersByTimeAsync(15_000);
    expect((await pending).message).toMatch(/^The Icecat request could not be completed: /);
    vi.useRealTimers();
  });
});

describe('inside the desktop host', () => {
  const base64 = (text: string) => btoa(String.fromCharCode(...new TextEncoder().encode(text)));
  const sheet = { msg: 'OK', data: { GeneralInfo: { Title: 'Drill ñ', GTIN: ['0001'] } } };
  let host: ReturnType<typeof installFakeHost>;
  let hostAnswer: () => unknown;
  beforeEach(() => {
    hostAnswer = () => ({ status: 200, body: base64(JSON.stringify(sheet)) });
    host = installFakeHost({ 'plugin:catalogue|fetch': () => hostAnswer() });
  });
  afterEach(() => host.uninstall());

  it('asks the host with the provider and its query only: no address and no credential of the page leaves it', async () => {
    expect((await lookupIcecatByGtin(' 4006 ')).title).toBe('Drill ñ');
    expect((await lookupIcecatByProductCode('Acme', 'X1')).gtin).toBe('0001');
    hostAnswer = () => ({ status: 200, body: base64(JSON.stringify({ products: [{ product_id: 'p1' }], product_results: { title: 'Saw' } })) });
    expect((await homeDepotProvider.lookup({ brand: 'Acme', model: 'X1' })).title).toBe('Saw');
    expect(host.calls.map(({ name, args }) => [name, args])).toEqual([
      ['plugin:catalogue|fetch', { provider: 'icecat', query: [['GTIN', '4006'], ['lang', 'en']] }],
      ['plugin:catalogue|fetch', { provider: 'icecat', query: [['Brand', 'Acme'], ['ProductCode', 'X1'], ['lang', 'en']] }],
      ['plugin:catalogue|fetch', { provider: 'search', query: [['engine', 'home_depot'], ['q', 'Acme X1'], ['country', 'us']] }],
      ['plugin:catalogue|fetch', { provider: 'search', query: [['engine', 'home_depot_product'], ['product_id', 'p1'], ['country', 'us']] }],
    ]);
    const sent = JSON.stringify(host.calls);
    for (const secret of [CONFIGURED.icecatApiToken, CONFIGURED.icecatContentToken, CONFIGURED.icecatShopname, CONFIGURED.searchApiKey, 'icecat.test']) {
      expect(sent).not.toContain(secret);
    }
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it.each([
    [{ missing: ['QMH_ICECAT_API_TOKEN'] }, CatalogConfigError, 'Catalog provider not configured: QMH_ICECAT_API_TOKEN'],
    [{ status: 404, body: '' }, CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [{ status: 403, body: '' }, CatalogAuthError, 'Icecat rejected the request credentials (401/403).'],
    [{ status: 502, body: '' }, CatalogHttpError, 'HTTP 502'],
    [{ status: 200, body: base64('<html>') }, CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
  ])('the host answer %j fails as %o', async (answer, kind, message) => {
    hostAnswer = () => answer;
    const error = await icecatProvider.lookup({ gtin: '1' }).catch((failure) => failure);
    expect(error).toBeInstanceOf(kind);
    expect(error.message).toBe(message);
  });

  it('names the settings the host lacks for the search provider, and a refused call is a transport error', async () => {
    hostAnswer = () => ({ missing: ['QMH_SEARCH_API_KEY', 'QMH_SEARCH_API_HOST'] });
    const missing = await homeDepotProvider.lookup({ model: 'm' }).catch((failure) => failure);
    expect(missing).toBeInstanceOf(CatalogConfigError);
    expect(missing.missing).toEqual(['QMH_SEARCH_API_KEY', 'QMH_SEARCH_API_HOST']);
    hostAnswer = () => {
      throw new Error('url not allowed on the configured scope: https://search.test/search.json');
    };
    const refused = await homeDepotProvider.lookup({ model: 'm' }).catch((failure) => failure);
    expect(refused.message).toBe('The SerpAPI request could not be completed: url not allowed on the configured scope: https://search.test/search.json');
  });

  it('gives up on a host that does not answer within 15 s', async () => {
    vi.useFakeTimers();
    hostAnswer = () => new Promise(() => {});
    const pending = lookupIcecatByGtin('1').catch((failure) => failure);
    await vi.advanceTimersByTimeAsync(15_000);
    expect((await pending).message).toBe('The Icecat request could not be completed: no answer within 15 s');
    vi.useRealTimers();
  });
});

describe('toCatalogError', () => {
  it.each([
    [new IcecatNotFoundError(), CatalogNotFoundError, 'No Icecat catalog data was found for this GTIN.'],
    [new CatalogAuthError('kept'), CatalogAuthError, 'kept'],
    [new Error('boom'), CatalogTransportError, 'boom'],
    ['plain text', CatalogTransportError, 'plain text'],
  ])('%o becomes %o', (failure, kind, message) => {
    const error = toCatalogError(failure);
    expect(error).toBeInstanceOf(kind);
    expect(error.message).toBe(message);
  });
});

describe('mapIcecatProduct', () => {
  const data = {
    GeneralInfo: {
      TitleInfo: { GeneratedLocalTitle: { Value: ' Local title ' } },
      BrandInfo: { BrandName: 'Acme' },
      Description: { LongDesc: 'Long', ShortDesc: '  ' },
      SummaryDescription: { ShortSummaryDescription: 'Short summary' },
      IcecatId: 42,
      ProductName: 'Drill',
      BrandPartCode: 'X1',
      Category: { Name: { Value: 'Drills' } },
    },
    Image: { Pic500x500: 'https://img/500.jpg', LowPic: 'https://img/low.jpg', ThumbPic: 'https://img/t.jpg', HighPicWidth: '800' },
    Gallery: [
      { Pic: 'https://img/g1.jpg', ThumbPic: 'https://img/g1t.jpg', PicWidth: 640, PicHeight: '480', IsMain: 'Y' },
      { LowPic: 'https://img/g2.jpg', IsMain: 'y' },
      { Size: 3 },
    ],
    FeaturesGroups: [
      {
        FeatureGroup: { Name: { Value: 'Power' } },
        Features: [
          { Feature: { Name: { Value: 'Voltage' } }, PresentationValue: '18 V', Value: '18' },
          { Feature: { Name: { Value: 'Speed' } }, RawValue: '1500' },
          { Feature: { Name: { Value: 'Empty' } }, Value: ' ' },
        ],
      },
      { FeatureGroup: {}, Features: [{ Feature: { Name: 'Lost' }, Value: 'x' }] },
    ],
    Multimedia: [{ URL: 'https://doc/manual.pdf', Type: 'pdf', Description: 'Manual' }, { URL: 'https://doc/video' }, { Type: 'x' }],
  };

  it('maps the fields, the first present source winning', () => {
    expect(mapIcecatProduct(data, '4006')).toEqual({
      source: 'icecat',
      title: 'Local title',
      brand: 'Acme',
      longDescription: 'Long',
      shortDescription: 'Short summary',
      gtin: '4006',
      externalId: '42',
      productName: 'Drill',
      mpn: 'X1',
      category: 'Drills',
      primaryImage: { full: 'https://img/500.jpg', thumb: 'https://img/t.jpg' },
      gallery: [
        { full: 'https://img/g1.jpg', thumb: 'https://img/g1t.jpg', width: 640, isMain: true },
        { full: 'https://img/g2.jpg' },
      ],
      specs: [
        { group: 'Power', name: 'Voltage', value: '18 V' },
        { group: 'Power', name: 'Speed', value: '1500' },
      ],
      multimedia: [
        { url: 'https://doc/manual.pdf', type: 'pdf', description: 'Manual' },
        { url: 'https://doc/video', type: '' },
      ],
      fetchedAt: expect.stringMatching(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/),
    });
  });

  it.each([
    [{ HighPic: 'h', HighPicWidth: 1200, HighPicHeight: '900', Pic: 'p', ThumbPic: 't' }, { full: 'h', thumb: 't', width: 1200 }],
    [{ LowPic: 'l', LowPicWidth: 200, LowPicHeight: 150 }, { full: 'l', width: 200, height: 150 }],
    [{ ThumbPic: 't' }, { full: 't' }],
    [{ HighPic: ' ' }, undefined],
  ])('primary image of %j', (image, primary) => {
    expect(mapIcecatProduct({ GeneralInfo: {}, Image: image }, '').primaryImage).toEqual(primary);
  });

  it('an empty answer keeps title and brand empty and leaves the optional fields out', () => {
    const record = mapIcecatProduct({ GeneralInfo: { Title: 7 }, Gallery: 'none' }, '');
    expect(record).toEqual({ source: 'icecat', title: '', brand: '', gallery: [], specs: [], multimedia: [], fetchedAt: expect.any(String) });
  });
});

describe('Home Depot (SerpAPI) provider', () => {
  const search = { products: [{ product_id: 'p1', model_number: 'A' }, { product_id: ' p2 ', model_number: ' X100 ' }] };
  const sheet = { product_results: { title: 'Drill' }, search_information: {} };

  it('searches by brand and model, then reads the data sheet of the matching hit', async () => {
    fetchMock.mockResolvedValueOnce(answer(200, search)).mockResolvedValueOnce(answer(200, sheet));
    expect((await homeDepotProvider.lookup({ brand: ' Acme ', model: ' x100 ', gtin: '99' })).title).toBe('Drill');
    expect(`${sentUrl(0)}`).toBe('https://search.test/search.json?engine=home_depot&q=Acme+x100&country=us&api_key=key-1');
    expect(`${sentUrl(1)}`).toBe('https://search.test/search.json?engine=home_depot_product&product_id=p2&country=us&api_key=key-1');
    expect(sentHeaders(0)).toEqual({ Accept: 'application/json' });
  });

  it.each([
    [[{ product_id: 'a', model_number: 'Y' }, { product_id: 'b', model_number: 'Z' }], 'x100', 'a'],
    [[{ product_id: 'a' }, { product_id: 'b', model_number: 'x100' }], '', 'a'],
    [[], 'x', undefined],
    [undefined, 'x', undefined],
  ])('pickSearchHit over %j for model %j picks %s', (products, model, id) => {
    expect((pickSearchHit(products, model) as { product_id?: string } | undefined)?.product_id).toBe(id);
  });

  it.each([
    [[answer(429)], CatalogAuthError, ''],
    [[answer(401)], CatalogAuthError, ''],
    [[answer(502)], CatalogHttpError, 'HTTP 502'],
    [[answer(200, '{oops')], CatalogTransportError, /^The SerpAPI response could not be parsed: /],
    [[answer(200, { products: [] })], CatalogNotFoundError, 'Home Depot (SerpAPI) has no product matching "Acme x1".'],
    [[answer(200, { products: [{ product_id: ' ' }] })], CatalogNotFoundError, 'Home Depot (SerpAPI) has no product matching "Acme x1".'],
    [[answer(200, search), answer(200, {})], CatalogNotFoundError, 'Home Depot (SerpAPI) returned no datasheet for product "p1".'],
  ])('answers %# fail as %o', async (answers, kind, message) => {
    for (const response of answers) fetchMock.mockResolvedValueOnce(response);
    const error = await homeDepotProvider.lookup({ brand: 'Acme', model: 'x1' }).catch((failure) => failure);
    expect(error).toBeInstanceOf(kind);
    expect(error.message).toMatch(message);
  });

  it('refuses a lookup without brand and model, and reports a failed request', async () => {
    const input = await homeDepotProvider.lookup({ brand: ' ', gtin: '123' }).catch((failure) => failure);
    expect(input).toBeInstanceOf(CatalogInputError);
    expect(input.message).toBe('A brand and/or model is required to look up a product.');
    fetchMock.mockRejectedValue(new TypeError('offline'));
    const transport = await homeDepotProvider.lookup({ model: 'm' }).catch((failure) => failure);
    expect(transport.message).toBe('The SerpAPI request could not be completed: offline');
  });
});

describe('mapHomeDepotProduct', () => {
  it('maps images, brand, specs and the last titled taxonomy entry', () => {
    const record = mapHomeDepotProduct(
      {
        title: 'Drill',
        brand: { name: 'Acme' },
        product_id: '77',
        upc: '0123',
        model_number: 'X1',
        description: 'Drill kit. With case.',
        images: [{ link: 'https://i/1.jpg', thumbnail: 'https://i/1t.jpg' }, { thumbnail: 'https://i/2.jpg' }, { link: ' ' }],
        specifications: [{ title: 'Details', specifications: [{ name: 'Weight', value: '2 lb' }, { name: 'Color' }] }, { specifications: [] }],
      },
      { taxonomy: [{ title: 'Tools' }, { title: 'Drills' }, { title: ' ' }] },
    );
    expect(record).toMatchObject({
      source: 'serpapi-homedepot',
      primaryImage: { full: 'https://i/1.jpg', thumb: 'https://i/1t.jpg' },
      gallery: [{ full: 'https://i/2.jpg' }],
      brand: 'Acme',
      externalId: '77',
      gtin: '0123',
      mpn: 'X1',
      longDescription: 'Drill kit. With case.',
      shortDescription: 'Drill kit.',
      category: 'Drills',
      specs: [{ group: 'Details', name: 'Weight', value: '2 lb' }],
      multimedia: [],
    });
  });

  it.each([
    [{ highlights: ['Compact', ' ', 'Brushless'], description: 'Ignored.' }, 'Compact. Brushless'],
    [{ description: 'No full stop here' }, 'No full stop here'],
    [{ highlights: 'not a list' }, undefined],
  ])('short description of %j', (product, short) => {
    expect(mapHomeDepotProduct(product, undefined).shortDescription).toBe(short);
  });
});
