import { classicPost } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import { classicMovementOf } from './classicRecords';

/** The older move: no store in the body, so INVENTORY means the primary location's stock. */
export async function moveUnits(productId: string, source: string, destination: string, quantity: number, serials?: string[]): Promise<ClassicTransitMovement> {
  const body = { tenant_inventory_id: productId, source, destination, quantity, serials: serials ?? null };
  return classicMovementOf(await classicPost<Record<string, unknown>>(API_ENDPOINTS.transit.move, body));
}
