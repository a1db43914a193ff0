// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { collectCatalogImageUrls } from '../catalog/collectCatalogImageUrls';
import { commitQueueItem, imageWarningText } from './commitQueueItem';
import { icecatSessionReducer, INITIAL_ICECAT_SESSION, type IcecatSessionAction, type IcecatSessionState } from './icecatSessionReducer';
import { manualCatalogRecord } from './ManualCatalogForm';
import { newQueueItemId } from './newQueueItemId';
import { readUnitCondition, EMPTY_CONDITION_INPUTS } from './readUnitCondition';
import { scannedProductPayload, scannedPurchaseDescription } from './scannedProductPayload';
import { queueItemTitle } from './SessionQueue';
import type { ScannerQueueItem } from './warehouseConditions';

const RECORD: CatalogRecord = {
  source: 'icecat',
  brand: 'Acme',
  title: 'Drill',
  gallery: [],
  specs: [],
  multimedia: [],
  fetchedAt: '2026-01-01T00:00:00.000Z',
};
const item = (changes: Partial<ScannerQueueItem> = {}, catalog: Partial<CatalogRecord> = {}): ScannerQueueItem => ({
  id: 'q1',
  catalog: { ...RECORD, ...catalog },
  condition: { condition: 'new', quantity: 1 },
  status: 'draft',
  ...changes,
});
const failure = new Error('boom');

describe('icecatSessionReducer', () => {
  const looking: IcecatSessionState = { ...INITIAL_ICECAT_SESSION, isLookingUp: true, lastGtin: '1' };
  const withQueue: IcecatSessionState = { ...INITIAL_ICECAT_SESSION, activeCatalog: RECORD, queue: [item(), item({ id: 'q2' })] };
  it.each<[string, IcecatSessionState, IcecatSessionAction, Partial<IcecatSessionState>]>([
    ['a lookup starts', { ...INITIAL_ICECAT_SESSION, activeCatalog: RECORD, activeError: failure }, { type: 'lookupStarted', gtin: '2' }, { isLookingUp: true, lastGtin: '2', activeCatalog: null, activeError: null }],
    ['a second start is ignored', looking, { type: 'lookupStarted', gtin: '3' }, looking],
    ['a lookup succeeds', looking, { type: 'lookupSucceeded', catalog: RECORD }, { isLookingUp: false, activeCatalog: RECORD, activeError: null }],
    ['a lookup fails', { ...looking, activeCatalog: RECORD }, { type: 'lookupFailed', error: failure }, { isLookingUp: false, activeCatalog: null, activeError: failure }],
    ['the preview is cleared', { ...INITIAL_ICECAT_SESSION, activeCatalog: RECORD, activeError: failure }, { type: 'clearActive' }, { activeCatalog: null, activeError: null }],
    ['a unit is queued with the id given', INITIAL_ICECAT_SESSION, { type: 'addToQueue', catalog: RECORD, condition: { condition: 'used', quantity: 2 }, id: 'x' }, { queue: [{ id: 'x', catalog: RECORD, condition: { condition: 'used', quantity: 2 }, status: 'draft' }] }],
    ['an item is changed', withQueue, { type: 'updateQueueItem', id: 'q2', changes: { status: 'error' } }, { queue: [item(), item({ id: 'q2', status: 'error' })] }],
    ['an item is removed', withQueue, { type: 'removeFromQueue', id: 'q1' }, { queue: [item({ id: 'q2' })] }],
    ['a commit starts', { ...withQueue, queue: [item({ status: 'error', error: 'x', imageWarning: 'w' })] }, { type: 'commitStarted', id: 'q1' }, { queue: [item({ status: 'committing', error: undefined, imageWarning: undefined })] }],
    ['a commit succeeds', { ...withQueue, queue: [item({ status: 'committing', error: 'x' })] }, { type: 'commitSucceeded', id: 'q1', committedProductId: 'p1', imageWarning: 'w' }, { queue: [item({ status: 'committed', committedProductId: 'p1', imageWarning: 'w', error: undefined })] }],
    ['a commit fails', { ...withQueue, queue: [item({ status: 'committing', imageWarning: 'w' })] }, { type: 'commitFailed', id: 'q1', error: 'refused' }, { queue: [item({ status: 'error', error: 'refused', imageWarning: undefined })] }],
    ['an unknown action', withQueue, { type: 'other' } as unknown as IcecatSessionAction, withQueue],
  ])('%s', (_name, state, action, expected) => {
    expect(icecatSessionReducer(state, action)).toEqual({ ...state, ...expected });
  });

  it('a queued unit without an id gets a new one', () => {
    const [queued] = icecatSessionReducer(INITIAL_ICECAT_SESSION, { type: 'addToQueue', catalog: RECORD, condition: { condition: 'new', quantity: 1 } }).queue;
    expect(queued.id).toMatch(/^[0-9a-f-]{36}$/);
  });
});

describe('newQueueItemId', () => {
  it('is the platform UUID when offered, else a time-and-random text', () => {
    expect(newQueueItemId({ randomUUID: () => 'uuid-1' })).toBe('uuid-1');
    vi.spyOn(Date, 'now').mockReturnValue(1700000000000);
    vi.spyOn(Math, 'random').mockReturnValue(0.5);
    expect(newQueueItemId({})).toBe('queue-1700000000000-i');
    vi.restoreAllMocks();
  });
});

describe('the create payload', () => {
  it.each<[string, Partial<CatalogRecord>, Partial<ScannerQueueItem['condition']>, object]>([
    ['a full record and unit', { longDescription: ' Long ', category: ' Drills ', shortDescription: ' Short ', mpn: 'X1' }, { price: 12.5, quantity: 2, color: 'red', serialNumber: 'S1' }, { name: 'Drill', description: 'Long', category: 'Drills', price: 12.5, quantity: 2, purchase_description: 'MPN: X1 | Condition: New', sales_description: 'Short', color: 'red', serial_number: 'S1' }],
    ['no title: brand and product name', { title: ' ', productName: 'DX-1' }, {}, { name: 'Acme DX-1', description: '', category: 'Uncategorized', price: 0, quantity: 1, purchase_description: 'Condition: New' }],
    ['nothing to name it by', { title: '', brand: '' }, {}, { name: 'Untitled product', description: '', category: 'Uncategorized', price: 0, quantity: 1, purchase_description: 'Condition: New' }],
  ])('%s', (_name, catalog, condition, payload) => {
    expect(scannedProductPayload(item({ condition: { condition: 'new', quantity: 1, ...condition } }, catalog))).toEqual(payload);
  });

  it.each([
    [{ condition: 'scratch_and_dent', quantity: 1, binLocation: 'A-12-3' }, { mpn: 'X1' }, 'MPN: X1 | Condition: Scratch & Dent | Bin: A-12-3'],
    [{ condition: 'for_parts', quantity: 1, conditionNotes: 'No lid' }, {}, 'Condition: For Parts | Notes: No lid'],
  ] as const)('purchase description of %j', (condition, catalog, text) => {
    expect(scannedPurchaseDescription(item({ condition }, catalog))).toBe(text);
  });

  it.each([
    [{ brand: '', title: '' }, 'Untitled item'],
    [{ brand: 'Acme', title: ' ' }, 'Acme'],
    [{ brand: 'Acme', title: 'Drill' }, 'Acme — Drill'],
  ])('queue row title of %j', (catalog, title) => {
    expect(queueItemTitle(item({}, catalog))).toBe(title);
  });
});

describe('the unit condition form', () => {
  it.each([
    [{ quantity: '2.5' }, { condition: 'Select a condition for this unit.', quantity: 'Enter a whole quantity of at least 1.' }],
    [{ condition: 'new', quantity: '0' }, { quantity: 'Enter a whole quantity of at least 1.' }],
    [{ condition: 'new', quantity: '' }, { quantity: 'Enter a whole quantity of at least 1.' }],
  ] as const)('%j is refused with %j', (inputs, errors) => {
    expect(readUnitCondition({ ...EMPTY_CONDITION_INPUTS, ...inputs })).toEqual({ errors });
  });

  it.each([
    [{ price: '-3' }, { condition: 'used', quantity: 3 }],
    [{ price: '4.5', bin: ' A-1 ', notes: ' ', color: 'Red' }, { condition: 'used', quantity: 3, price: 4.5, binLocation: 'A-1', color: 'Red' }],
  ])('%j gives the unit %j', (inputs, unit) => {
    expect(readUnitCondition({ ...EMPTY_CONDITION_INPUTS, condition: 'used', quantity: '3', ...inputs })).toEqual({ unit, errors: {} });
  });
});

describe('commitQueueItem and its image warning', () => {
  it('creates the product, then imports the first six distinct pictures, primary first', async () => {
    const gallery = Array.from({ length: 8 }, (_, i) => ({ full: `https://i/${i}.jpg` }));
    vi.stubGlobal('fetch', vi.fn(async (url: string) => new Response('x', { status: url.endsWith('/2.jpg') ? 404 : 200 })));
    const uploaded: string[] = [];
    const createProduct = vi.fn(async () => ({ product_id: 'p7', name: 'Drill', price: 0, quantity: 1, store_serial_numbers: [] }));
    const result = await commitQueueItem(item({}, { primaryImage: gallery[0], gallery }), {
      createProduct,
      uploadProductImage: async (_id, image) => void uploaded.push(image.fileName),
    });
    expect(result).toEqual({ productId: 'p7', imagesAttempted: 6, imageErrors: [{ url: 'https://i/2.jpg', message: 'Failed to fetch image (HTTP 404).' }] });
    expect(uploaded).toEqual(['0.jpg', '1.jpg', '3.jpg', '4.jpg', '5.jpg']);
    vi.unstubAllGlobals();
  });

  it.each([
    [[], 3, undefined],
    [[{}], 3, '1 of 3 image failed to upload. The product was created without them.'],
    [[{}, {}], 3, '2 of 3 images failed to upload. The product was created without them.'],
  ])('%j of %i attempted warns %j', (errors, attempted, text) => {
    expect(imageWarningText(errors, attempted)).toBe(text);
  });
});

describe('the hand-typed record', () => {
  const typed = { gtin: '', brand: ' Brightline ', mpn: '', title: ' Vacuum ', category: ' ', image: ' https://i/v.jpg ', short: '', long: '' };
  it('keeps only the filled optional fields; a lone picture URL is the primary image and the only one imported', () => {
    const record = manualCatalogRecord(typed, ' 0042 ');
    expect(record).toEqual({
      gtin: '0042',
      brand: 'Brightline',
      title: 'Vacuum',
      gallery: [],
      specs: [],
      multimedia: [],
      source: 'manual',
      fetchedAt: expect.any(String),
      primaryImage: { full: 'https://i/v.jpg' },
    });
    expect(collectCatalogImageUrls(record)).toEqual(['https://i/v.jpg']);
  });
});
