import { ArrowRightLeft, History } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { formatTransitTime } from '../model/formatTransitTime';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitBalance } from '../model/TransitBalance';
import type { MovePreset } from '../move/MovePreset';
import { useTransit } from '../provider/useTransit';
import { TransitProductCell } from './TransitProductCell';
import { daysSince, idleText, STALE_AFTER_DAYS } from './transitSectionRules';

export interface HoldingsTableProps {
  rows: readonly TransitBalance[];
  now: number;
  onMove: (preset: MovePreset) => void;
  onHistory: (productId: string) => void;
}

export function HoldingsTable({ rows, now, onMove, onHistory }: HoldingsTableProps) {
  const { t } = useT('transit');
  const transit = useTransit();
  return (
    <div className="table-wrap">
      <table className="transit-table">
        <thead>
          <tr>
            <th>{t('table.product')}</th>
            <th>{t('table.location')}</th>
            <th>{t('table.inTransit')}</th>
            <th>{t('table.available')}</th>
            <th>{t('table.lastMovement')}</th>
            <th className="transit-actions-column">{t('table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((balance) => {
            const product = transit.product(balance.tenant_inventory_id);
            const name = product?.name ?? t('unknownProduct');
            const days = daysSince(balance.updated_at, now);
            const other = transit.locations.find((location) => location.id !== balance.transit_location_id);
            return (
              <tr key={balance.id}>
                <td>
                  <TransitProductCell name={name} sku={product?.sku ?? balance.tenant_inventory_id} />
                </td>
                <td>
                  <TransitEndpointChip endpoint={balance.transit_location_id} />
                </td>
                <td>
                  <strong className="transit-qty">{balance.in_transit_quantity}</strong>
                </td>
                <td>{product ? product.available : '—'}</td>
                <td>
                  <div>{formatTransitTime(balance.updated_at)}</div>
                  <div className={days >= STALE_AFTER_DAYS ? 'transit-muted transit-stale' : 'transit-muted'}>{idleText(days)}</div>
                </td>
                <td className="transit-actions-column">
                  <div className="transit-row-actions">
                    <button
                      type="button"
                      className="transit-action"
                      onClick={() => onMove({ productId: balance.tenant_inventory_id, source: balance.transit_location_id, destination: INVENTORY_ENDPOINT })}
                    >
                      {t('page.backToStock')}
                    </button>
                    {other && (
                      <button
                        type="button"
                        className="transit-action"
                        title={t('page.moveToAnother')}
                        aria-label={t('page.moveToAnotherAria', { name })}
                        onClick={() => onMove({ productId: balance.tenant_inventory_id, source: balance.transit_location_id, destination: other.id })}
                      >
                        <ArrowRightLeft size={14} aria-hidden="true" />
                      </button>
                    )}
                    <button
                      type="button"
                      className="transit-action"
                      title={t('page.historyTitle')}
                      aria-label={t('page.historyAria', { name })}
                      onClick={() => onHistory(balance.tenant_inventory_id)}
                    >
                      <History size={14} aria-hidden="true" />
                    </button>
                  </div>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
