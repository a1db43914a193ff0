import type { ClassicProduct } from '../../../inventory/index';
import { MoveToTransitDialog } from './MoveToTransitDialog';
import { UnitsMovedDialog } from './UnitsMovedDialog';
import { useMoveToTransit } from './useMoveToTransit';

/** Move to Transit from the older inventory screen: its opening and its two dialogs. */
export function useClassicStockMove(onMoved: () => void) {
  const move = useMoveToTransit(onMoved);
  return {
    open: (product: ClassicProduct) => void move.openMoveDialog(product),
    dialogs: (
      <>
        <MoveToTransitDialog move={move} />
        <UnitsMovedDialog move={move} />
      </>
    ),
  };
}
