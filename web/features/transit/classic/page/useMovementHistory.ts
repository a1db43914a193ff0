import { useCallback, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { getProductMovements } from '../api/getProductMovements';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';

/** One product's movements, newest first as the service returns them. */
export function useMovementHistory() {
  const [productIdText, setProductIdText] = useState('');
  const [shownId, setShownId] = useState<string | null>(null);
  const [movements, setMovements] = useState<ClassicTransitMovement[]>([]);
  const [loaded, setLoaded] = useState(false);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const load = useCallback(async (productId: string) => {
    setShownId(productId);
    setLoading(true);
    setError(null);
    try {
      setMovements((await getProductMovements(productId)).movements);
    } catch (failure) {
      setMovements([]);
      setError(errorText(failure, 'Failed to load movement history.'));
    } finally {
      setLoaded(true);
      setLoading(false);
    }
  }, []);

  const view = () => {
    const productId = productIdText.trim();
    if (productId) void load(productId);
  };

  /** After a move of this product, its shown history is out of date. */
  const refreshIfShowing = (productId: string) => {
    if (shownId === productId) void load(productId);
  };

  return { productIdText, setProductIdText, movements, loaded, loading, error, view, refreshIfShowing };
}
