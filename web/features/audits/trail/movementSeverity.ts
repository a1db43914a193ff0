import type { StockMovement } from './StockMovement';
import type { MovementSeverity } from './TrailEvent';

export function movementSeverity(movement: StockMovement): MovementSeverity {
  if (movement.delta < 0 && movement.quantity_after === 0) return 'Critical';
  const reorderPoint = movement.reorder_point ?? 0;
  if (movement.delta < 0 && movement.quantity_before > reorderPoint && movement.quantity_after <= reorderPoint) return 'Warning';
  if (movement.reason === 'adjustment' || movement.reason === 'return_voided') return 'Adjustment';
  return 'Normal';
}
