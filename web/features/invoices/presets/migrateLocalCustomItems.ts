import type { CustomItem } from './CustomItem';
import type { CustomItemsService } from './CustomItemsService';
import { invoicePreferences } from './invoicePreferences';

/** Moves the locally kept items to the server; invalid ones are dropped, failed ones stay for the next try. */
export async function migrateLocalCustomItems(storeId: string, service: CustomItemsService): Promise<void> {
  const { customItems } = invoicePreferences.read(storeId);
  if (customItems.length === 0) return;
  const failed: CustomItem[] = [];
  for (const item of customItems) {
    if (!item.name?.trim() || !(item.unitPrice > 0)) continue;
    try {
      await service.save(item.name, item.unitPrice);
    } catch {
      failed.push(item);
    }
  }
  invoicePreferences.write(storeId, { ...invoicePreferences.read(storeId), customItems: failed });
}
