import { createContext } from 'react';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import type { IcecatSessionState } from './icecatSessionReducer';
import type { ScannerQueueItem, UnitCondition } from './warehouseConditions';

export interface IcecatSession extends IcecatSessionState {
  lookup: (gtin: string) => Promise<void>;
  clearActive: () => void;
  setManualCatalog: (record: CatalogRecord) => void;
  addToQueue: (record: CatalogRecord, condition: UnitCondition) => void;
  updateQueueItem: (id: string, changes: Partial<ScannerQueueItem>) => void;
  removeFromQueue: (id: string) => void;
  commitStarted: (id: string) => void;
  commitSucceeded: (id: string, productId: string, imageWarning?: string) => void;
  commitFailed: (id: string, message: string) => void;
}

export const IcecatSessionContext = createContext<IcecatSession | null>(null);
