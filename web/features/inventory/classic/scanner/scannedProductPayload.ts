import type { NewClassicProduct } from '../api/ClassicProduct';
import { conditionLabel, type ScannerQueueItem } from './warehouseConditions';

const joinedPresent = (parts: Array<string | undefined>, separator: string) =>
  parts
    .map((part) => part?.trim())
    .filter(Boolean)
    .join(separator);

/** MPN, condition, bin and notes, each when present; the GTIN and specifications are not sent. */
export function scannedPurchaseDescription(item: ScannerQueueItem): string {
  const { catalog, condition } = item;
  return joinedPresent(
    [
      catalog.mpn?.trim() && `MPN: ${catalog.mpn.trim()}`,
      `Condition: ${conditionLabel(condition.condition)}`,
      condition.binLocation && `Bin: ${condition.binLocation}`,
      condition.conditionNotes && `Notes: ${condition.conditionNotes}`,
    ],
    ' | ',
  );
}

export const scannedProductName = (item: ScannerQueueItem) =>
  item.catalog.title.trim() || joinedPresent([item.catalog.brand, item.catalog.productName], ' ') || 'Untitled product';

/** The create body of one queued unit. */
export function scannedProductPayload(item: ScannerQueueItem): NewClassicProduct {
  const { catalog, condition } = item;
  const short = catalog.shortDescription?.trim();
  return {
    name: scannedProductName(item),
    description: catalog.longDescription?.trim() ?? '',
    category: catalog.category?.trim() || 'Uncategorized',
    price: condition.price ?? 0,
    quantity: condition.quantity,
    purchase_description: scannedPurchaseDescription(item),
    ...(short ? { sales_description: short } : {}),
    ...(condition.color ? { color: condition.color } : {}),
    ...(condition.serialNumber ? { serial_number: condition.serialNumber } : {}),
  };
}
