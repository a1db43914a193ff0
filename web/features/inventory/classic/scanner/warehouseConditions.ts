import type { CatalogRecord } from '../catalog/CatalogRecord';

export const WAREHOUSE_CONDITIONS = [
  { key: 'new', label: 'New' },
  { key: 'new_open_box', label: 'New — Open Box' },
  { key: 'refurbished', label: 'Refurbished' },
  { key: 'scratch_and_dent', label: 'Scratch & Dent' },
  { key: 'used', label: 'Used' },
  { key: 'for_parts', label: 'For Parts' },
] as const;

export type WarehouseConditionKey = (typeof WAREHOUSE_CONDITIONS)[number]['key'];

export const conditionLabel = (key: WarehouseConditionKey) => WAREHOUSE_CONDITIONS.find((condition) => condition.key === key)?.label ?? key;

/** One unit in hand; the optional texts are present only when typed, trimmed. */
export interface UnitCondition {
  condition: WarehouseConditionKey;
  quantity: number;
  conditionNotes?: string;
  binLocation?: string;
  price?: number;
  serialNumber?: string;
  color?: string;
}

export type QueueStatus = 'draft' | 'committing' | 'committed' | 'error';

export interface ScannerQueueItem {
  id: string;
  catalog: CatalogRecord;
  condition: UnitCondition;
  status: QueueStatus;
  error?: string;
  imageWarning?: string;
  committedProductId?: string;
}
