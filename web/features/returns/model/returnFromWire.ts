import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { numberOrZero } from '../../../core/money/numberOrZero';
import { parseReturnNotes } from './parseReturnNotes';
import type { ReturnDto } from './ReturnDto';
import type { ReturnHistoryEntry, ReturnRecord } from './ReturnRecord';
import { returnStatusFromWire } from './returnWireStatus';

const timestamp = (value: string) => String(normalizeUtcTimestamp(value));

/** One answered return as the screens read it; its history is built from the creation and the last change. */
export function returnFromWire(dto: ReturnDto): ReturnRecord {
  const parsed = parseReturnNotes(dto.notes);
  const status = returnStatusFromWire(dto.status) as ReturnRecord['status'];
  const createdAt = timestamp(dto.created_at);
  const updatedAt = timestamp(dto.updated_at);
  const history: ReturnHistoryEntry[] = [{ status: 'Received', at: createdAt, by: dto.created_by_name ?? '', note: '' }];
  if (status !== 'Received') history.push({ status, at: updatedAt, by: dto.updated_by_name ?? '', note: '' });
  const resolution = dto.action_type === 'exchange' ? 'Exchange' : (parsed.resolution ?? 'Store credit');
  const replacementPrice = dto.replacement_unit_price;
  return {
    id: dto.id,
    number: dto.return_number,
    status,
    resolution,
    reason: parsed.reason,
    invoiceId: dto.invoice_id,
    invoiceNumber: dto.snapshot_invoice_number ?? '—',
    invoiceDate: dto.snapshot_invoice_date ?? '',
    customerName: dto.snapshot_customer_name ?? 'Walk-in customer',
    customerEmail: dto.snapshot_customer_email ?? '',
    customerPhone: dto.snapshot_customer_phone ?? '',
    productId: dto.tenant_inventory_id ?? '',
    productName: dto.snapshot_product_name ?? '',
    unitPrice: numberOrZero(dto.snapshot_unit_price),
    purchasedQuantity: dto.purchased_quantity,
    returnedQuantity: dto.returned_quantity,
    replacementProductId: dto.replacement_product_id ?? null,
    replacementProductName: null,
    replacementQuantity: dto.replacement_quantity ?? null,
    replacementUnitPrice: replacementPrice === null ? null : numberOrZero(replacementPrice),
    refundMethod: parsed.refundMethod ?? null,
    refundAmount: parsed.refundAmount ?? null,
    refundedAt: parsed.resolution === 'Refund' ? createdAt : null,
    outcome: null,
    notes: parsed.notes,
    history,
    createdBy: dto.created_by_name ?? '',
    rowVersion: dto.row_version,
    createdAt,
    updatedAt,
  };
}
