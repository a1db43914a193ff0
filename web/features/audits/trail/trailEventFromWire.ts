import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { translate } from '../../../core/i18n/translate';
import { MOVEMENT_REASONS } from './MOVEMENT_REASONS';
import { movementSeverity } from './movementSeverity';
import type { StockMovement } from './StockMovement';
import type { TrailChange, TrailEvent } from './TrailEvent';

const text = (key: string, values?: Record<string, string | number>): string => translate('audit', `movement.${key}`, values);

const units = (count: number): string => text('units', { count });

function actionAndEvent(movement: StockMovement, ref: string): { action: string; eventType: string } {
  const reason = MOVEMENT_REASONS[movement.reason];
  if (!reason) return { action: text(movement.delta > 0 ? 'action.stockIncrease' : 'action.stockDecrease'), eventType: movement.reason };
  return {
    action: text(`action.${reason.action}`),
    eventType: ref ? text(`event.${reason.withReference}`, { ref }) : text(`event.${reason.withoutReference}`),
  };
}

function performerOf(movement: StockMovement): string {
  if (movement.actor_name !== null) return movement.actor_name;
  return text(movement.actor !== null && movement.actor !== undefined ? 'apiKey' : 'system');
}

/** One ledger movement as a trail row, its texts in the current language. */
export function trailEventFromWire(movement: StockMovement): TrailEvent {
  const ref = movement.reference_label ?? '';
  const performedBy = performerOf(movement);
  const sign = movement.delta > 0 ? '+' : '';
  const changes: TrailChange[] = [
    {
      field: text('stockOnHand'),
      previous: units(movement.quantity_before),
      next: `${units(movement.quantity_after)} (${sign}${movement.delta})`,
    },
    { field: text('totalAcrossLocations'), previous: '—', next: units(movement.total_after) },
  ];
  if (ref) changes.push({ field: text('document'), previous: '—', next: ref });
  if (movement.note) changes.push({ field: text('note'), previous: '—', next: movement.note });
  return {
    id: `MOV-${movement.seq}`,
    timestamp: String(normalizeUtcTimestamp(movement.created_at)),
    product: movement.product_name,
    sku: movement.sku,
    ...actionAndEvent(movement, ref),
    previousValue: String(movement.quantity_before),
    newValue: String(movement.quantity_after),
    performedBy,
    severity: movementSeverity(movement),
    location: movement.location_name,
    detail: ref ? `${performedBy} · ${ref}` : performedBy,
    changes,
  };
}
