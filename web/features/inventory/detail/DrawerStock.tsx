import { AlertTriangle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import { countFormatter } from '../../../core/suite/countFormatter';
import type { Product } from '../model/Product';
import { DetailRow } from './DetailRow';

/** Units here, in transit and in total, per location where the workspace has several, and a restock note. */
export function DrawerStock({ product, inTransit }: { product: Product; inTransit: number }) {
  const { t } = useT('inventory');
  const { stores, currentStore } = useStore();
  const apiStores = stores.filter((store) => store.apiLocationId);
  const byLocation = apiStores.length > 1 && product.stockByLocation ? product.stockByLocation : null;
  return (
    <>
      <div className="inventory-stock-split">
        <div>
          <small>{byLocation ? t('detail.availableAt', { store: currentStore.name }) : t('detail.available')}</small>
          <strong>{countFormatter.format(product.quantity)}</strong>
        </div>
        <div>
          <small>{t('detail.inTransit')}</small>
          <strong>{countFormatter.format(inTransit)}</strong>
        </div>
        <div>
          <small>{t('detail.totalUnits')}</small>
          <strong>{countFormatter.format((product.totalQuantity ?? product.quantity) + inTransit)}</strong>
        </div>
      </div>
      {byLocation && (
        <>
          <h3>{t('detail.byLocation')}</h3>
          <dl className="inventory-details">
            {apiStores.map((store) => (
              <DetailRow
                key={store.id}
                label={store.isPrimary ? t('detail.primaryLocation', { name: store.name }) : store.name}
                value={countFormatter.format(byLocation[store.apiLocationId!] ?? 0)}
              />
            ))}
          </dl>
        </>
      )}
      {product.status !== 'In stock' && (
        <p className="inventory-restock">
          <AlertTriangle size={14} aria-hidden="true" />
          {product.status === 'Out of stock' ? t('detail.noneLeft') : t('detail.runningLow')}
        </p>
      )}
    </>
  );
}
