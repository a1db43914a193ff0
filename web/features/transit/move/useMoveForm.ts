import { useEffect, useMemo, useState } from 'react';
import { isBlank } from '../../../core/forms/isBlank';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { endpointText } from '../model/endpointText';
import { parseSerialList } from '../model/parseSerialList';
import { TransitError } from '../model/TransitError';
import type { TransitMoveKind } from '../model/transitMoveKind';
import type { TransitMovement } from '../model/TransitMovement';
import { useTransit } from '../provider/useTransit';
import type { MovePreset } from './MovePreset';
import { apiStoresOf, availableAtStore, completeEnds, effectiveStore, eligibleProducts, presetKind, resetEnds } from './moveDialogRules';
import { validateMove } from './validateMove';

/**
 * The move's choices and what follows from them: a new kind keeps the product only where it is still eligible, a new
 * product or source starts the quantity over, and closing asks first once anything was changed.
 */
export function useMoveForm(preset: MovePreset, onClose: () => void, onMoved: (movement: TransitMovement) => void) {
  const { t } = useT('transit');
  const transit = useTransit();
  const { stores, currentStore } = useStore();
  const apiStores = apiStoresOf(stores);
  const currentApi = currentStore.apiLocationId;
  const [opening] = useState(() => {
    const kind = presetKind(preset);
    return { kind, productId: preset.productId ?? '', source: preset.source ?? INVENTORY_ENDPOINT, destination: preset.destination ?? transit.locations[0]?.id ?? '' };
  });
  const [kind, setKind] = useState<TransitMoveKind>(opening.kind);
  const [chosenStore, setChosenStore] = useState(currentApi ?? '');
  const [productId, setProductId] = useState(opening.productId);
  const [ends, setEnds] = useState({ source: opening.source, destination: opening.destination });
  const [quantity, setQuantity] = useState<number | ''>(1);
  const [serialText, setSerialText] = useState('');
  const [failure, setFailure] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);

  const storeId = effectiveStore(chosenStore, stores, currentStore);
  const product = productId ? transit.product(productId) : undefined;
  const holdingFor = (id: string) => transit.locations.filter((location) => id !== '' && transit.quantityAt(id, location.id) > 0);
  const holding = holdingFor(productId);
  const { source, destination } = ends;
  const available = !product ? 0 : source === INVENTORY_ENDPOINT ? availableAtStore(product, storeId, currentApi) : transit.quantityAt(product.id, source);
  const serials = useMemo(() => parseSerialList(serialText), [serialText]);

  useEffect(() => {
    setEnds((current) => {
      const next = completeEnds(kind, current, transit.locations, holding);
      return next.source === current.source && next.destination === current.destination ? current : next;
    });
  }, [kind, ends, transit.locations, holding]);

  const sourceText = endpointText(transit.endpointLabel, source);
  const form = useForm(() => validateMove({ productId, source, destination, quantity, serials }, { available, sourceText }), null);
  const eligible = eligibleProducts(kind, transit.products, storeId, currentApi, transit.inTransitFor);
  const tooFewLocations = transit.locations.length === 0 || (kind === 'between' && transit.locations.length < 2);
  const changed =
    kind !== opening.kind ||
    productId !== opening.productId ||
    source !== opening.source ||
    destination !== opening.destination ||
    quantity !== 1 ||
    !isBlank(serialText);
  const guardedClose = useDiscardGuard(changed && !submitting, onClose);

  const resetFor = (nextKind: TransitMoveKind, nextProduct: string) => {
    setEnds(resetEnds(nextKind, transit.locations, holdingFor(nextProduct)));
    setQuantity(1);
  };
  const chooseKind = (next: TransitMoveKind) => {
    setKind(next);
    if (next !== 'to-transit' && currentApi) setChosenStore(currentApi);
    setFailure(null);
    const nextStore = next !== 'to-transit' && currentApi ? currentApi : storeId;
    const keep = productId !== '' && eligibleProducts(next, transit.products, nextStore, currentApi, transit.inTransitFor).some((candidate) => candidate.id === productId);
    const nextProduct = keep ? productId : '';
    setProductId(nextProduct);
    resetFor(next, nextProduct);
  };
  const chooseProduct = (next: string) => {
    setProductId(next);
    resetFor(kind, next);
    setFailure(null);
  };
  const chooseSource = (next: string) => {
    setEnds((current) => ({
      source: next,
      destination: kind === 'between' && current.destination === next ? (transit.locations.find((location) => location.id !== next)?.id ?? '') : current.destination,
    }));
    setQuantity(1);
  };

  const submit = async () => {
    setFailure(null);
    if (!form.check() || !product) return;
    setSubmitting(true);
    try {
      const movement = await transit.move({
        tenant_inventory_id: product.id,
        source,
        destination,
        quantity: quantity as number,
        serials: serials.length > 0 ? serials : null,
        location_id: storeId || null,
      });
      onMoved(movement);
    } catch (error) {
      setFailure(error instanceof TransitError ? error.message : t('move.failed'));
      setSubmitting(false);
    }
  };
  const storeName = apiStores.find((store) => store.apiLocationId === storeId)?.name;
  const setDestination = (next: string) => setEnds((current) => ({ ...current, destination: next }));
  const chooseStore = (next: string) => {
    setChosenStore(next);
    setQuantity(1);
    setFailure(null);
  };

  return {
    kind, chooseKind, productId, product, chooseProduct, eligible, source, chooseSource, destination, setDestination,
    storeId, storeName, chooseStore, apiStores, currentApi, holding, available, quantity, setQuantity, serialText, setSerialText,
    serials, failure, submitting, tooFewLocations, form, guardedClose, submit,
  };
}

export type MoveForm = ReturnType<typeof useMoveForm>;
