import { useCallback, useMemo, type ReactNode } from 'react';
import { useReadAgainstHeld } from '../../../core/data/useReadAgainstHeld';
import { useSharedLists } from '../../../core/data/useSharedLists';
import { statusOfAll } from '../../../core/section/statusOfAll';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { useStore } from '../../../core/session/useStore';
import { CATALOGUE_LIST, useStoreCatalogue, type Product } from '../../inventory/index';
import { createTransitService } from '../api/createTransitService';
import type { TransitService } from '../api/TransitService';
import { TransitError } from '../model/TransitError';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import { toTransitProduct } from '../model/toTransitProduct';
import { transitText } from '../model/transitText';
import { loadTransitLists } from './loadTransitData';
import { catalogueAfterMove, listsAfterMove } from './movedInPlace';
import { TransitContext, type TransitContextValue } from './TransitContextValue';
import { NO_TRANSIT_LISTS } from './TransitData';
import { transitLookups } from './transitLookups';

/** The session's name for the store's transit locations, balances and movements. */
const TRANSIT_LISTS = 'transit';

const errorText = (failure: unknown) => (failure instanceof TransitError ? failure.message : transitText('errors.loadFailed'));

/**
 * The transit data of the current store for every section, the products from the session's catalogue. A move
 * puts itself in place: the moved product's balances are read again and its sellable stock follows the move;
 * the locations' writes read the lists again. Without a `service` (tests give one) it is the store's own,
 * remote or local; another store or session gets a new one.
 */
export function TransitProvider({ service, children }: { service?: TransitService | null; children: ReactNode }) {
  const { currentStore } = useStore();
  const session = useApiSession();
  const active = useMemo(() => service ?? createTransitService(currentStore, session), [service, currentStore, session]);
  // The session's lists are checked again as conditional reads; a service given, or the local one, is read as it is.
  const readShared = useCallback(
    (through: InventoryHostApi | null) => loadTransitLists(through ? createTransitService(currentStore, through) : active),
    [currentStore, active],
  );
  const loadShared = useReadAgainstHeld(TRANSIT_LISTS, readShared);
  // Another store's service starts over: what the last one loaded is not this store's.
  const load = useMemo(() => (service ? () => loadTransitLists(service) : loadShared), [service, loadShared]);
  const lists = useSectionData({ load, empty: NO_TRANSIT_LISTS, errorText, share: service ? undefined : TRANSIT_LISTS });
  const catalogue = useStoreCatalogue(errorText);
  const shared = useSharedLists();
  const { status, error } = statusOfAll([lists, catalogue]);
  const products = useMemo(() => catalogue.data.map(toTransitProduct), [catalogue.data]);
  const data = useMemo(() => ({ ...lists.data, products }), [lists.data, products]);

  const { refresh: refreshLists, update: updateLists, afterWrite } = lists;
  const { refresh: refreshCatalogue } = catalogue;
  const refresh = useCallback(async () => {
    await Promise.all([refreshLists(), refreshCatalogue()]);
  }, [refreshLists, refreshCatalogue]);

  const move = useCallback(
    async (input: TransitMoveInput) => {
      const movement = await active.move(input);
      const balances = await active.listBalances({ tenant_inventory_id: movement.tenant_inventory_id }).catch(() => null);
      if (balances) updateLists((current) => listsAfterMove(current, movement, balances));
      else void refreshLists();
      shared.change<Product[]>(CATALOGUE_LIST, (rows) => catalogueAfterMove(rows, movement, currentStore.apiLocationId));
      return movement;
    },
    [active, updateLists, refreshLists, shared, currentStore.apiLocationId],
  );

  const value = useMemo<TransitContextValue>(
    () => ({
      status,
      error,
      ...data,
      ...transitLookups(data),
      refresh,
      move,
      createLocation: (name) => afterWrite(active.createLocation({ name })),
      renameLocation: (id, name) => afterWrite(active.renameLocation(id, { name })),
      deleteLocation: (id) => afterWrite(active.deleteLocation(id)),
    }),
    [status, error, data, refresh, move, afterWrite, active],
  );

  return <TransitContext.Provider value={value}>{children}</TransitContext.Provider>;
}
