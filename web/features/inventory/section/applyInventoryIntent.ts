import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { MAX_SKU_FILTER, type InventoryTab } from './inventoryQueryModel';
import type { UpdatedRange } from './updatedRanges';

export interface IntentTargets {
  setTab: (tab: InventoryTab) => void;
  setQuery: (query: string) => void;
  reset: () => void;
  setUpdatedRange: (range: UpdatedRange) => void;
  setSkus: (skus: string[] | null) => void;
  openDetail: (sku: string) => void;
  openAdd: () => void;
}

/** What another section asked of the inventory; unknown actions are ignored. */
export function applyInventoryIntent(intent: SectionIntent, targets: IntentTargets): void {
  switch (intent.action) {
    case 'add-product':
      targets.openAdd();
      return;
    case 'filter-stock':
      if (intent.status) targets.setTab(intent.status);
      targets.setQuery('');
      return;
    case 'show-product':
      targets.setTab('All');
      targets.reset();
      targets.setUpdatedRange('any');
      if (intent.sku) targets.openDetail(intent.sku);
      return;
    case 'filter-attention':
      targets.setTab('All');
      targets.reset();
      targets.setUpdatedRange('any');
      targets.setSkus((intent.skus ?? []).slice(0, MAX_SKU_FILTER));
      return;
    default:
      return;
  }
}
