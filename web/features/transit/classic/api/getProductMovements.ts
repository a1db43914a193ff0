import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import { classicList, classicMovementOf } from './classicRecords';

export async function getProductMovements(productId: string): Promise<{ product_id: string; movements: ClassicTransitMovement[]; count: number }> {
  const movements = classicList(await classicGet(API_ENDPOINTS.transit.movements, { tenant_inventory_id: productId }), 'movements').map(classicMovementOf);
  return { product_id: productId, movements, count: movements.length };
}
