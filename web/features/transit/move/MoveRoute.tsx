import { ArrowRight } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { useTransit } from '../provider/useTransit';
import { availableAtStore } from './moveDialogRules';
import type { MoveForm } from './useMoveForm';

/** Where the units come from and go to: the store's stock on its side of the move, transit locations on the other. */
export function MoveRoute({ move }: { move: MoveForm }) {
  const { t } = useT('transit');
  const transit = useTransit();
  const { currentStore } = useStore();
  const { kind, product, productId, source, destination, storeId, storeName, apiStores, currentApi, holding, form } = move;

  const storeWidget =
    kind === 'to-transit' && apiStores.length > 1 ? (
      <select aria-label={t('move.store')} value={storeId} onChange={(event) => move.chooseStore(event.target.value)}>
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
    <select aria-label={t('move.from')} value={source} disabled={!product} onChange={(event) => move.chooseSource(event.target.value)} {...form.field('source')}>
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
    <select aria-label={t('move.to')} value={destination} onChange={(event) => move.setDestination(event.target.value)} {...form.field('destination')}>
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
  );
}
