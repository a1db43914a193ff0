import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type { RepReturn } from './RepActivity';
import type { RepReturnRecord } from './RepresentativeRecord';

/** Only attributed returns count; an exchange or a return without representative gives none. */
export function repReturnFromWire(record: RepReturnRecord): RepReturn | null {
  if (record.action_type !== 'return' || !record.representative_id) return null;
  return {
    id: record.id,
    representativeId: record.representative_id,
    invoiceId: record.invoice_id ?? undefined,
    returnedAt: String(normalizeUtcTimestamp(record.created_at)),
    amount: numberOrZero(record.snapshot_unit_price) * (record.returned_quantity ?? 0),
  };
}
