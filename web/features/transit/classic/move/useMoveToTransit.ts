import { useState } from 'react';
import type { ClassicProduct } from '../../../inventory/index';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import { listTransitLocations } from '../api/listTransitLocations';
import { sendToTransit } from '../api/sendToTransit';
import { errorText } from '../../../../core/classic/errorText';
import { moveProblem } from './moveProblem';
import type { MoveResult } from './MoveResult';
import { printMoveReceipt } from './printMoveReceipt';

/** Move to Transit and its receipt; `onMoved` reloads the page's list and summary after a completed move. */
export function useMoveToTransit(onMoved: () => void) {
  const [product, setProduct] = useState<ClassicProduct | null>(null);
  const [locations, setLocations] = useState<ClassicTransitLocation[]>([]);
  const [loadingLocations, setLoadingLocations] = useState(false);
  const [locationId, setLocationId] = useState('');
  const [quantity, setQuantity] = useState<number | ''>('');
  const [moveError, setMoveError] = useState<string | null>(null);
  const [moving, setMoving] = useState(false);
  const [result, setResult] = useState<MoveResult | null>(null);
  const [generating, setGenerating] = useState(false);
  // A failed receipt shows in the receipt dialog, which is the one open while it is made.
  const [receiptError, setReceiptError] = useState<string | null>(null);

  const closeMove = () => {
    setProduct(null);
    setLocations([]);
    setLocationId('');
    setQuantity('');
    setMoveError(null);
  };

  return {
    product,
    locations,
    loadingLocations,
    locationId,
    setLocationId,
    quantity,
    setQuantity,
    moveError,
    moving,
    result,
    generating,
    receiptError,
    async openMoveDialog(target: ClassicProduct) {
      setProduct(target);
      setLocationId('');
      setQuantity('');
      setMoveError(null);
      setResult(null);
      setReceiptError(null);
      setLocations([]);
      setLoadingLocations(true);
      try {
        const listed = await listTransitLocations();
        setLocations(listed.locations);
        if (listed.locations.length > 0) setLocationId(listed.locations[0].location_id);
      } catch (failure) {
        setMoveError(errorText(failure, 'Failed to load transit locations'));
      }
      setLoadingLocations(false);
    },
    closeMoveDialog() {
      if (moving) return;
      closeMove();
      setResult(null);
    },
    async confirmMove() {
      if (!product) return;
      const problem = moveProblem(locationId, quantity, product.quantity);
      if (problem) return setMoveError(problem);
      setMoveError(null);
      setMoving(true);
      try {
        const movement = await sendToTransit({ product_id: product.product_id, location_id: locationId, quantity: quantity as number });
        setResult({
          quantity: quantity as number,
          productName: product.name,
          productId: product.product_id,
          locationName: locations.find((location) => location.location_id === locationId)?.name ?? 'transit',
          movementId: movement?.movement_id,
          createdAt: movement?.created_at,
        });
        closeMove();
        onMoved();
      } catch (failure) {
        setMoveError(errorText(failure, 'Failed to move units to transit'));
      }
      setMoving(false);
    },
    async printReceipt() {
      if (!result || generating) return;
      setGenerating(true);
      setReceiptError(null);
      try {
        await printMoveReceipt(result);
      } catch (failure) {
        setReceiptError(errorText(failure, 'Failed to generate transit receipt.'));
      }
      setGenerating(false);
    },
    done: () => {
      setResult(null);
      setReceiptError(null);
    },
  };
}

export type MoveToTransitState = ReturnType<typeof useMoveToTransit>;
