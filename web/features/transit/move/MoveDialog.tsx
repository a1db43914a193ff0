import { ArrowRight } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { isBlank } from '../../../core/forms/isBlank';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { TransitModal } from '../components/TransitModal';
import { endpointText } from '../model/endpointText';
import { formatUnits } from '../model/formatUnits';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { parseSerialList } from '../model/parseSerialList';
import { TransitError } from '../model/TransitError';
import type { TransitMoveKind } from '../model/transitMoveKind';
import type { TransitMovement } from '../model/TransitMovement';
import { useTransit } from '../provider/useTransit';
import { MoveKindPicker } from './MoveKindPicker';
import type { MovePreset } from './MovePreset';
import { MoveSummary } from './MoveSummary';
import { apiStoresOf, availableAtStore, completeEnds, effectiveStore, eligibleProducts, presetKind, resetEnds } from './moveDialogRules';
import { validateMove } from './validateMove';

export interface MoveDialogProps {
  preset?: MovePreset;
  onClose: () => void;
  /** The caller closes the dialog; it stays busy until then. */
  onMoved: (movement: TransitMovement) => void;
}

/** Moves units of one product between the store's stock and transit locations, or between two locations. */
export function MoveDialog({ preset = {}, onClose, onMoved }: MoveDialogProps) {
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
  const storeWidget =
    kind === 'to-transit' && apiStores.length > 1 ? (
      <select
        aria-label={t('move.store')}
        value={storeId}
        onChange={(event) => {
          setChosenStore(event.target.value);
          setQuantity(1);
          setFailure(null);
        }}
      >
        {apiStores.map((store) => (
          <option key={store.apiLocationId} value={store.apiLocationId}>
            {product ? t('move.storeAvailable', { name: store.name, count: availableAtStore(product, store.apiLocationId!, currentApi) }) : store.name}
          </option>
        ))}
      </select>
    ) : (
      <div className="transit-fixed">
        <TransitEndpointChip endpoint={INVENTORY_ENDPOINT} />
        <span className="transit-store-name">{storeName ?? currentStore.name}</span>
      </div>
    );
  const holdingSelect = (
    <select aria-label={t('move.from')} value={source} disabled={!product} onChange={(event) => chooseSource(event.target.value)} {...form.field('source')}>
      {holding.length === 0 ? (
        <option value="">—</option>
      ) : (
        holding.map((location) => (
          <option key={location.id} value={location.id}>
            {t('move.held', { name: location.name, count: transit.quantityAt(productId, location.id) })}
          </option>
        ))
      )}
    </select>
  );
  const destinationSelect = (
    <select aria-label={t('move.to')} value={destination} onChange={(event) => setEnds((current) => ({ ...current, destination: event.target.value }))} {...form.field('destination')}>
      {transit.locations
        .filter((location) => kind !== 'between' || location.id !== source)
        .map((location) => (
          <option key={location.id} value={location.id}>
            {location.is_builtin ? t('move.builtInSuffix', { name: location.name }) : location.name}
          </option>
        ))}
    </select>
  );

  return (
    <TransitModal
      eyebrow={t('move.eyebrow')}
      title={t('move.title')}
      onClose={guardedClose}
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={guardedClose}>
            {t('move.cancel')}
          </button>
          <button type="submit" form="transit-move-form" className="button button--primary" disabled={submitting || tooFewLocations}>
            {submitting ? t('move.moving') : t('move.submit', { units: formatUnits(quantity === '' ? 0 : quantity) })}
          </button>
        </>
      }
    >
      <form
        id="transit-move-form"
        className="transit-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <MoveKindPicker kind={kind} onKind={chooseKind} />
        <label className="transit-field">
          <span>{t('move.product')}</span>
          <select value={productId} onChange={(event) => chooseProduct(event.target.value)} {...form.field('productId')}>
            <option value="">{eligible.length > 0 ? t('move.selectProduct') : t('move.noEligible')}</option>
            {product && !eligible.includes(product) && <option value={product.id} hidden>{product.name}</option>}
            {eligible.map((candidate) => (
              <option key={candidate.id} value={candidate.id}>
                {t('move.productOption', { name: candidate.name, sku: candidate.sku, available: candidate.available, inTransit: transit.inTransitFor(candidate.id) })}
              </option>
            ))}
          </select>
          <FieldError form={form} name="productId" />
        </label>
        <div className="transit-route">
          <div className="transit-field">
            <span>{t('move.from')}</span>
            {kind === 'to-transit' ? storeWidget : holdingSelect}
            <FieldError form={form} name="source" />
          </div>
          <ArrowRight className="transit-route-arrow" size={16} aria-hidden="true" />
          <div className="transit-field">
            <span>{t('move.to')}</span>
            {kind === 'to-inventory' ? storeWidget : destinationSelect}
            <FieldError form={form} name="destination" />
          </div>
        </div>
        <div className="transit-form-grid">
          <label className="transit-field">
            <span>{t('move.quantity')}</span>
            <input
              type="number"
              min={1}
              max={available > 0 ? available : undefined}
              step={1}
              disabled={!product}
              value={quantity}
              onChange={(event) => setQuantity(event.target.value === '' ? '' : Number(event.target.value))}
              {...form.field('quantity')}
            />
            <small>{product ? t('move.upTo', { units: formatUnits(available) }) : t('move.selectFirst')}</small>
            <FieldError form={form} name="quantity" />
          </label>
          <label className="transit-field">
            <span>{t('move.serials')}</span>
            <textarea rows={2} placeholder="SN-0001, SN-0002" disabled={!product} value={serialText} onChange={(event) => setSerialText(event.target.value)} {...form.field('serials')} />
            <small>{serials.length > 0 ? t('move.serialsHint', { count: serials.length }) : t('move.serialsEmpty')}</small>
            <FieldError form={form} name="serials" />
          </label>
        </div>
        {product && available > 0 && (
          <MoveSummary
            kind={kind}
            source={source}
            destination={destination}
            storeUnits={availableAtStore(product, storeId, currentApi)}
            quantity={quantity === '' ? 0 : quantity}
            storeName={storeName}
          />
        )}
        {transit.locations.length === 0 ? (
          <p className="transit-muted">{t('move.noLocations')}</p>
        ) : (
          kind === 'between' && transit.locations.length < 2 && <p className="transit-muted">{t('move.needTwo')}</p>
        )}
        <FormErrorSummary form={form} />
        {failure && (
          <p className="transit-form-error" role="alert">
            {failure}
          </p>
        )}
      </form>
    </TransitModal>
  );
}
