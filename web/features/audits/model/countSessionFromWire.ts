import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import type { AuditRecord } from './AuditRecord';
import type { CountLine, CountSession } from './CountSession';

export const AUDIT_RECORD_STATUS: Record<string, CountSession['status']> = {
  in_progress: 'In progress',
  completed: 'Completed',
  cancelled: 'Cancelled',
};

const timestamp = (value: string): string => String(normalizeUtcTimestamp(value));

function scopeOf(record: AuditRecord): string {
  if (record.category) return record.category;
  return record.scope === 'all' ? 'All products' : 'Category';
}

/** One count from the service's record: serial lines from the expected units, quantity lines from the entries. */
export function countSessionFromWire(record: AuditRecord): CountSession {
  const lines = new Map<string, CountLine>();
  for (const unit of record.expected_units) {
    const key = unit.snapshot_product_id ?? unit.snapshot_sku ?? unit.store_serial;
    let line = lines.get(key);
    if (!line) {
      line = {
        sku: unit.snapshot_sku ?? unit.store_serial,
        ...(unit.snapshot_product_id !== null ? { productId: unit.snapshot_product_id } : {}),
        product: unit.snapshot_product_name ?? unit.snapshot_sku ?? unit.store_serial,
        location: unit.snapshot_category ?? '',
        expectedQuantity: 0,
        countedQuantity: null,
        mode: 'serial',
        scanned: 0,
        missing: 0,
      };
      lines.set(key, line);
    }
    line.expectedQuantity += 1;
    if (unit.scanned_at) line.scanned! += 1;
    else if (unit.missing_marked_at) line.missing! += 1;
  }
  for (const line of lines.values())
    if (line.scanned! + line.missing! === line.expectedQuantity) line.countedQuantity = line.scanned!;
  for (const entry of record.counts ?? [])
    lines.set(entry.tenant_inventory_id, {
      sku: entry.snapshot_sku ?? '',
      productId: entry.tenant_inventory_id,
      product: entry.snapshot_product_name ?? entry.snapshot_sku ?? 'Product',
      location: entry.snapshot_category ?? '',
      expectedQuantity: entry.expected_quantity,
      countedQuantity: entry.counted_quantity,
      mode: 'quantity',
    });
  return {
    id: record.audit_number,
    storeId: record.id,
    scope: scopeOf(record),
    status: AUDIT_RECORD_STATUS[record.status] ?? record.status,
    startedAt: timestamp(record.started_at),
    completedAt: record.completed_at ? timestamp(record.completed_at) : null,
    performedBy: record.created_by_name ?? '',
    lines: [...lines.values()].sort((a, b) => a.product.localeCompare(b.product)),
  };
}
