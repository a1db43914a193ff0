import type { ClassicInventorySummary } from '../../features/inventory/classic/api/ClassicInventorySummary';
import type { SuiteAppId } from './suiteApps';

export interface LauncherUpdate {
  id: string;
  appId: SuiteAppId;
  /** Under `launcher.updates.items.`: its `.app`, `.title` and `.detail` texts. */
  key: string;
  /** The figures its texts name. */
  values: Record<string, number>;
}

/**
 * The attention items of the workspace, from the figures of the services there are: inventory's stock
 * that runs low or out. An application without a service yet has no row, and nothing to say has none.
 */
export function launcherUpdatesOf(inventory: ClassicInventorySummary | null): LauncherUpdate[] {
  const low = inventory?.low_stock ?? 0;
  const out = inventory?.out_of_stock ?? 0;
  if (low + out === 0) return [];
  return [{ id: 'inventory-stock', appId: 'inventory', key: 'inventoryStock', values: { count: low + out, low, out } }];
}
