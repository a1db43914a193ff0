import { useMemo, useReducer, useRef, type ReactNode } from 'react';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { lookupIcecatByGtin } from '../catalog/icecatLookup';
import { IcecatError } from '../catalog/icecatErrors';
import { IcecatSessionContext, type IcecatSession } from './IcecatSessionContext';
import { icecatSessionReducer, INITIAL_ICECAT_SESSION } from './icecatSessionReducer';
import type { ScannerQueueItem, UnitCondition } from './warehouseConditions';

const asIcecatError = (failure: unknown) =>
  failure instanceof IcecatError ? failure : new IcecatError(failure instanceof Error ? failure.message : 'Icecat lookup failed.');

/** One scanner visit's lookups and queue, kept in memory only. */
export function IcecatSessionProvider({ children }: { children: ReactNode }) {
  const [state, dispatch] = useReducer(icecatSessionReducer, INITIAL_ICECAT_SESSION);
  // Set before the first await: two scans in quick succession never start two lookups.
  const inFlight = useRef(false);

  const operations = useMemo(
    () => ({
      lookup: async (gtin: string) => {
        if (inFlight.current) return;
        inFlight.current = true;
        dispatch({ type: 'lookupStarted', gtin });
        try {
          dispatch({ type: 'lookupSucceeded', catalog: await lookupIcecatByGtin(gtin) });
        } catch (failure) {
          dispatch({ type: 'lookupFailed', error: asIcecatError(failure) });
        } finally {
          inFlight.current = false;
        }
      },
      clearActive: () => dispatch({ type: 'clearActive' }),
      setManualCatalog: (catalog: CatalogRecord) => dispatch({ type: 'lookupSucceeded', catalog }),
      addToQueue: (catalog: CatalogRecord, condition: UnitCondition) => dispatch({ type: 'addToQueue', catalog, condition }),
      updateQueueItem: (id: string, changes: Partial<ScannerQueueItem>) => dispatch({ type: 'updateQueueItem', id, changes }),
      removeFromQueue: (id: string) => dispatch({ type: 'removeFromQueue', id }),
      commitStarted: (id: string) => dispatch({ type: 'commitStarted', id }),
      commitSucceeded: (id: string, committedProductId: string, imageWarning?: string) =>
        dispatch({ type: 'commitSucceeded', id, committedProductId, imageWarning }),
      commitFailed: (id: string, error: string) => dispatch({ type: 'commitFailed', id, error }),
    }),
    [],
  );
  const session = useMemo<IcecatSession>(() => ({ ...state, ...operations }), [state, operations]);
  return <IcecatSessionContext.Provider value={session}>{children}</IcecatSessionContext.Provider>;
}
