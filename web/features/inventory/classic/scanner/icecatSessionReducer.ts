import type { CatalogRecord } from '../catalog/CatalogRecord';
import { newQueueItemId } from './newQueueItemId';
import type { ScannerQueueItem, UnitCondition } from './warehouseConditions';

export interface IcecatSessionState {
  activeCatalog: CatalogRecord | null;
  activeError: Error | null;
  isLookingUp: boolean;
  lastGtin: string | null;
  queue: ScannerQueueItem[];
}

export const INITIAL_ICECAT_SESSION: IcecatSessionState = { activeCatalog: null, activeError: null, isLookingUp: false, lastGtin: null, queue: [] };

export type IcecatSessionAction =
  | { type: 'lookupStarted'; gtin: string }
  | { type: 'lookupSucceeded'; catalog: CatalogRecord }
  | { type: 'lookupFailed'; error: Error }
  | { type: 'clearActive' }
  | { type: 'addToQueue'; catalog: CatalogRecord; condition: UnitCondition; id?: string }
  | { type: 'updateQueueItem'; id: string; changes: Partial<ScannerQueueItem> }
  | { type: 'removeFromQueue'; id: string }
  | { type: 'commitStarted'; id: string }
  | { type: 'commitSucceeded'; id: string; committedProductId: string; imageWarning?: string }
  | { type: 'commitFailed'; id: string; error: string };

const updateItem = (state: IcecatSessionState, id: string, change: (item: ScannerQueueItem) => ScannerQueueItem) => ({
  ...state,
  queue: state.queue.map((item) => (item.id === id ? change(item) : item)),
});

export function icecatSessionReducer(state: IcecatSessionState, action: IcecatSessionAction): IcecatSessionState {
  switch (action.type) {
    case 'lookupStarted':
      if (state.isLookingUp) return state;
      return { ...state, isLookingUp: true, lastGtin: action.gtin, activeCatalog: null, activeError: null };
    case 'lookupSucceeded':
      return { ...state, isLookingUp: false, activeCatalog: action.catalog, activeError: null };
    case 'lookupFailed':
      return { ...state, isLookingUp: false, activeCatalog: null, activeError: action.error };
    case 'clearActive':
      return { ...state, activeCatalog: null, activeError: null };
    case 'addToQueue':
      return {
        ...state,
        queue: [...state.queue, { id: action.id ?? newQueueItemId(), catalog: action.catalog, condition: action.condition, status: 'draft' }],
      };
    case 'updateQueueItem':
      return updateItem(state, action.id, (item) => ({ ...item, ...action.changes }));
    case 'removeFromQueue':
      return { ...state, queue: state.queue.filter((item) => item.id !== action.id) };
    case 'commitStarted':
      return updateItem(state, action.id, (item) => ({ ...item, status: 'committing', error: undefined, imageWarning: undefined }));
    case 'commitSucceeded':
      return updateItem(state, action.id, (item) => ({
        ...item,
        status: 'committed',
        committedProductId: action.committedProductId,
        imageWarning: action.imageWarning,
        error: undefined,
      }));
    case 'commitFailed':
      return updateItem(state, action.id, (item) => ({ ...item, status: 'error', error: action.error, imageWarning: undefined }));
    default:
      return state;
  }
}
