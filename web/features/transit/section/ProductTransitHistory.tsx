import { ArrowRight, Box, History } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { formatTransitTime } from '../model/formatTransitTime';
import { formatUnits } from '../model/formatUnits';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { transitMoveKind } from '../model/transitMoveKind';
import type { MovePreset } from '../move/MovePreset';
import { useTransit } from '../provider/useTransit';

const KIND_LABEL = { 'to-transit': 'moveKind.toTransit', 'to-inventory': 'moveKind.toInventory', between: 'moveKind.between' } as const;

/** One product's stock split, holdings and timeline, sliding in from the right. */
export function ProductTransitHistory({ productId, onClose, onMove }: { productId: string | null; onClose: () => void; onMove: (preset: MovePreset) => void }) {
  const { t } = useT('transit');
  const transit = useTransit();
  const product = productId ? transit.product(productId) : undefined;
  const open = product !== undefined;
  const inTransit = product ? transit.inTransitFor(product.id) : 0;
  const holdings = product ? transit.balances.filter((balance) => balance.tenant_inventory_id === product.id) : [];
  const movements = product ? transit.movements.filter((movement) => movement.tenant_inventory_id === product.id) : [];

  return (
    <SectionDrawer open={open} onClose={onClose} hiddenWhileClosed className="transit-drawer" backdropClassName="transit-drawer-backdrop" labelledBy="transit-drawer-title">
      {product && (
        <>
          <SectionDrawerHeader className="transit-drawer-header" closeClassName="transit-modal-close" closeLabel={t('drawer.close')} onClose={onClose}>
            <span className="transit-drawer-thumb">
              <Box size={18} aria-hidden="true" />
            </span>
            <div>
              <p className="transit-modal-eyebrow">{t('drawer.eyebrow')}</p>
              <h2 id="transit-drawer-title">{product.name}</h2>
              <p className="mono transit-muted">
                {product.sku} · {product.category}
              </p>
            </div>
          </SectionDrawerHeader>
          <div className="transit-drawer-body">
            <div className="transit-stock-split">
              {[
                [t('drawer.available'), product.available],
                [t('drawer.inTransit'), inTransit],
                [t('drawer.totalUnits'), product.available + inTransit],
              ].map(([label, value]) => (
                <div key={String(label)}>
                  <span>{label}</span>
                  <strong>{value}</strong>
                </div>
              ))}
            </div>
            <h3>{t('drawer.held')}</h3>
            {holdings.length > 0 ? (
              <ul className="transit-holdings">
                {holdings.map((balance) => (
                  <li key={balance.id}>
                    <TransitEndpointChip endpoint={balance.transit_location_id} />
                    <span>{formatUnits(balance.in_transit_quantity)}</span>
                    <button
                      type="button"
                      className="transit-action"
                      onClick={() => onMove({ productId: product.id, source: balance.transit_location_id, destination: INVENTORY_ENDPOINT })}
                    >
                      {t('drawer.backToStock')}
                    </button>
                  </li>
                ))}
              </ul>
            ) : (
              <p className="transit-muted">{t('drawer.noHoldings')}</p>
            )}
            {product.available > 0 && (
              <div className="transit-drawer-actions">
                <button type="button" className="button button--secondary" onClick={() => onMove({ productId: product.id, source: INVENTORY_ENDPOINT })}>
                  {t('drawer.sendToTransit')}
                </button>
              </div>
            )}
            <h3>
              <History size={15} aria-hidden="true" /> {t('drawer.history')}
            </h3>
            {movements.length > 0 ? (
              <ol className="transit-timeline">
                {movements.map((movement) => {
                  const kind = transitMoveKind(movement.source, movement.destination);
                  return (
                    <li key={movement.id}>
                      <span className={`transit-dot${kind === 'to-transit' ? '' : ` transit-dot--${kind}`}`} aria-hidden="true" />
                      <div>
                        <strong>
                          {t(KIND_LABEL[kind])} · {formatUnits(movement.quantity)}
                        </strong>
                        <span className="transit-route-inline">
                          <TransitEndpointChip endpoint={movement.source} />
                          <ArrowRight size={13} aria-hidden="true" />
                          <TransitEndpointChip endpoint={movement.destination} />
                        </span>
                        <span className="transit-muted">
                          {formatTransitTime(movement.created_at)} · {movement.actor ?? t('system')}
                        </span>
                        {movement.serials?.length ? <span className="transit-muted">{t('drawer.serials', { list: movement.serials.join(', ') })}</span> : null}
                      </div>
                    </li>
                  );
                })}
              </ol>
            ) : (
              <p className="transit-muted">{t('drawer.noHistory')}</p>
            )}
          </div>
        </>
      )}
    </SectionDrawer>
  );
}
