import { useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import type { TransitOverview } from '../api/TransitOverview';
import { returnToInventory } from '../api/returnToInventory';
import { transferBetweenLocations } from '../api/transferBetweenLocations';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import type { TransitReceipt } from '../../model/TransitReceipt';
import { classicEndpointName } from './classicEndpointName';
import { betweenProblem, movableQuantity, returnProblem, type ClassicBetweenForm, type ClassicMoveForm } from './classicMoveChecks';
import { receiptAfterMove } from './classicReceipts';
import { overviewProductName } from './overviewProductName';
import type { PageToasts } from '../../../../core/classic/PageToasts';

interface MoveContext {
  locations: ClassicTransitLocation[];
  overview: TransitOverview;
  toasts: PageToasts;
  /** Reloads the page and the history when it shows the moved product. */
  afterMove: (productId: string) => void;
}

const RETURN_START: ClassicMoveForm = { productId: '', sourceId: '', quantity: '1' };
const BETWEEN_START: ClassicBetweenForm = { ...RETURN_START, destinationId: '' };

/** Move to Inventory and Move Between Locations; only the latter leaves a receipt to print. */
export function useMoveForms({ locations, overview, toasts, afterMove }: MoveContext) {
  const [returnForm, setReturnForm] = useState(RETURN_START);
  const [betweenForm, setBetweenForm] = useState(BETWEEN_START);
  const [returning, setReturning] = useState(false);
  const [movingBetween, setMovingBetween] = useState(false);
  const [pendingReceipt, setPendingReceipt] = useState<TransitReceipt | null>(null);
  const nameOf = (id: string) => classicEndpointName(id, locations);

  const moveToInventory = async () => {
    const problem = returnProblem(returnForm);
    if (problem) return toasts.showError(problem);
    const productId = returnForm.productId.trim();
    const quantity = movableQuantity(returnForm.quantity)!;
    setReturning(true);
    try {
      await returnToInventory({ product_id: productId, location_id: returnForm.sourceId, quantity });
      toasts.showSuccess(`Moved ${quantity} unit(s) of ${productId} from ${nameOf(returnForm.sourceId)} to Inventory.`);
      setReturnForm((form) => ({ ...form, quantity: '1' }));
      afterMove(productId);
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to move units to inventory.'));
    } finally {
      setReturning(false);
    }
  };

  const moveBetween = async () => {
    const problem = betweenProblem(betweenForm);
    if (problem) return toasts.showError(problem);
    const productId = betweenForm.productId.trim();
    const quantity = movableQuantity(betweenForm.quantity)!;
    const from = nameOf(betweenForm.sourceId);
    const to = nameOf(betweenForm.destinationId);
    setMovingBetween(true);
    try {
      const movement = await transferBetweenLocations({
        product_id: productId,
        source_location_id: betweenForm.sourceId,
        destination_location_id: betweenForm.destinationId,
        quantity,
      });
      toasts.showSuccess(`Moved ${quantity} unit(s) of ${productId} from ${from} to ${to}.`);
      const moved = { ...movement, product_id: productId, quantity };
      setPendingReceipt(receiptAfterMove(moved, { from, to, productName: overviewProductName(overview, productId) }, new Date()));
      setBetweenForm((form) => ({ ...form, quantity: '1' }));
      afterMove(productId);
    } catch (failure) {
      toasts.showError(errorText(failure, 'Failed to move units between locations.'));
    } finally {
      setMovingBetween(false);
    }
  };

  return {
    returnForm,
    setReturnForm,
    returning,
    moveToInventory,
    betweenForm,
    setBetweenForm,
    movingBetween,
    moveBetween,
    pendingReceipt,
    dismissReceipt: () => setPendingReceipt(null),
  };
}
