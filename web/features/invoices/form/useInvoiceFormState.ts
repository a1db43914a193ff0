import { useCallback, useEffect, useRef, useState } from 'react';
import { localDateIso } from '../../../core/dates/localDateIso';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../../inventory/index';
import type { Invoice } from '../model/Invoice';
import { defaultTaxZone } from '../presets/defaultTaxZone';
import { invoicePreferences } from '../presets/invoicePreferences';
import type { TaxZone } from '../presets/TaxZone';
import { draftFingerprint, EMPTY_CONTACT } from './formChanges';
import { attachDraftSkus } from './formLines';
import { draftState, newInvoiceState } from './initialFormState';
import type { InvoiceFormState } from './InvoiceFormState';
import { useTaxZones } from './useTaxZones';

const zoneFields = (zone: TaxZone | undefined): Partial<InvoiceFormState> => ({ taxZoneId: zone?.id ?? '', taxZoneName: zone?.name ?? '', taxRate: zone?.rate ?? 0 });

/**
 * The form's values from the draft or the store's preferences, and what they were on opening, so that closing asks
 * only after a change. A new invoice takes the default tax zone once the zones load, unless the tax was touched.
 */
export function useInvoiceFormState(currentStore: Store, session: InventoryHostApi | null, products: readonly Product[], draft?: Invoice) {
  const [opening] = useState(() => {
    const preferences = invoicePreferences.read(currentStore.id);
    const zone = draft ? undefined : defaultTaxZone(preferences.defaultTaxZoneId, preferences.taxZones, currentStore.state);
    const today = localDateIso(new Date());
    const state = draft ? draftState(draft, products) : newInvoiceState(today, zone);
    return { today, notes: preferences.notes, state, fingerprint: draftFingerprint(state), defaultRate: zone?.rate ?? 0 };
  });
  const [state, setState] = useState<InvoiceFormState>(opening.state);
  const [openingContact, setOpeningContact] = useState(EMPTY_CONTACT);
  const [defaultRate, setDefaultRate] = useState(opening.defaultRate);
  const taxTouched = useRef(false);

  const patch = useCallback((change: Partial<InvoiceFormState>) => setState((current) => ({ ...current, ...change })), []);
  const touchTax = (change: Partial<InvoiceFormState>) => {
    taxTouched.current = true;
    patch(change);
  };

  const taxZones = useTaxZones(currentStore, session, (listed) => {
    if (draft || taxTouched.current) return;
    const zone = defaultTaxZone(invoicePreferences.read(currentStore.id).defaultTaxZoneId, listed, currentStore.state);
    patch(zoneFields(zone));
    setDefaultRate(zone?.rate ?? 0);
  });

  useEffect(() => {
    if (draft) setState((current) => ({ ...current, lines: attachDraftSkus(current.lines, products) ?? current.lines }));
  }, [draft, products]);

  return { opening, state, setState, patch, touchTax, taxZones, openingContact, setOpeningContact, defaultRate };
}
