import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';

type WireRecord = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** The list in an answer: the answer itself, else its named list or `items`; nothing counts as empty. */
export function classicList(answer: unknown, key: string): WireRecord[] {
  if (Array.isArray(answer)) return answer as WireRecord[];
  const fields = answer !== null && typeof answer === 'object' ? (answer as WireRecord) : {};
  const list = fields[key] ?? fields.items;
  return Array.isArray(list) ? (list as WireRecord[]) : [];
}

/** A location as the older screens read it, from either generation's record. */
export function classicLocationOf(record: WireRecord): ClassicTransitLocation {
  return {
    location_id: text(record.location_id ?? record.id),
    name: text(record.name),
    is_builtin: record.is_builtin === true,
    created_at: text(record.created_at),
    updated_at: text(record.updated_at),
  };
}

export function classicMovementOf(record: WireRecord): ClassicTransitMovement {
  return {
    movement_id: text(record.movement_id ?? record.id),
    product_id: text(record.product_id ?? record.tenant_inventory_id),
    source: text(record.source),
    destination: text(record.destination),
    quantity: typeof record.quantity === 'number' ? record.quantity : 0,
    actor: text(record.actor),
    created_at: text(record.created_at),
    available_quantity: 0,
    in_transit_quantity: 0,
  };
}
