import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { byNameInsensitive } from '../presets/byNameInsensitive';
import { createTaxZonesService } from '../presets/createTaxZonesService';
import { invoicePreferences } from '../presets/invoicePreferences';
import { migrateLocalTaxZones } from '../presets/migrateLocalTaxZones';
import type { TaxZone } from '../presets/TaxZone';

/** The custom zones of the form: migrated first with a session, then listed; a failure leaves the local ones. */
export function useTaxZones(store: Store, session: InventoryHostApi | null, onLoaded: (zones: TaxZone[]) => void) {
  const service = useMemo(() => createTaxZonesService(store, session), [store, session]);
  const [zones, setZones] = useState<TaxZone[]>(() => invoicePreferences.read(store.id).taxZones);
  const [failed, setFailed] = useState(false);
  const onLoadedRef = useRef(onLoaded);
  onLoadedRef.current = onLoaded;

  useEffect(() => {
    let live = true;
    void (async () => {
      try {
        if (session) await migrateLocalTaxZones(store.id, service);
        const listed = await service.list();
        if (!live) return;
        setZones(listed);
        setFailed(false);
        onLoadedRef.current(listed);
      } catch {
        if (!live) return;
        setZones(session ? [] : invoicePreferences.read(store.id).taxZones);
        setFailed(true);
      }
    })();
    return () => {
      live = false;
    };
  }, [service, store.id, session]);

  const putZone = useCallback((zone: TaxZone) => setZones((current) => byNameInsensitive([...current.filter((entry) => entry.id !== zone.id), zone])), []);

  return { service, zones, failed, putZone };
}
