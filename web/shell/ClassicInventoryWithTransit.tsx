import { ClassicInventoryPage } from '../features/inventory/classic/page/ClassicInventoryPage';
import { useClassicStockMove } from '../features/transit/classic/move/useClassicStockMove';

/** The older inventory screen with its Move to Transit. */
export function ClassicInventoryWithTransit() {
  return <ClassicInventoryPage useStockMove={useClassicStockMove} />;
}
