import { useCallback, useEffect, useMemo, useState } from 'react';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { byNameInsensitive } from '../presets/byNameInsensitive';
import { createCustomItemsService } from '../presets/createCustomItemsService';
import type { CustomItem } from '../presets/CustomItem';
import { migrateLocalCustomItems } from '../presets/migrateLocalCustomItems';

/** The saved custom items of the form; a failed load leaves none. */
export function useCustomItems(store: Store, session: InventoryHostApi | null) {
  const service = useMemo(() => createCustomItemsService(store, session), [store, session]);
  const [items, setItems] = useState<CustomItem[]>([]);

  useEffect(() => {
    let live = true;
    void (async () => {
      try {
        if (session) await migrateLocalCustomItems(store.id, service);
        const listed = await service.list();
        if (live) setItems(listed);
      } catch {
        if (live) setItems([]);
      }
    })();
    return () => {
      live = false;
    };
  }, [service, store.id, session]);

  const putItem = useCallback((item: CustomItem) => setItems((current) => byNameInsensitive([...current.filter((entry) => entry.id !== item.id), item])), []);

  return { service, items, putItem };
}
