import { ArrowRightLeft, History } from 'lucide-react';
import { useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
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
  const { product, locations } = useTransit();
  const columns = useMemo<SectionColumn<TransitBalance>[]>(() => {
    const nameOf = (balance: TransitBalance) => product(balance.tenant_inventory_id)?.name ?? t('unknownProduct');
    return [
      {
        key: 'product',
        header: t('table.product'),
        cell: (balance) => <TransitProductCell name={nameOf(balance)} sku={product(balance.tenant_inventory_id)?.sku ?? balance.tenant_inventory_id} />,
      },
      { key: 'location', header: t('table.location'), cell: (balance) => <TransitEndpointChip endpoint={balance.transit_location_id} /> },
      { key: 'inTransit', header: t('table.inTransit'), cell: (balance) => <strong className="transit-qty">{balance.in_transit_quantity}</strong> },
      {
        key: 'available',
        header: t('table.available'),
        cell: (balance) => {
          const known = product(balance.tenant_inventory_id);
          return known ? known.available : '—';
        },
      },
      {
        key: 'lastMovement',
        header: t('table.lastMovement'),
        cell: (balance) => {
          const days = daysSince(balance.updated_at, now);
          return (
            <>
              <div>{formatTransitTime(balance.updated_at)}</div>
              <div className={days >= STALE_AFTER_DAYS ? 'transit-muted transit-stale' : 'transit-muted'}>{idleText(days)}</div>
            </>
          );
        },
      },
      {
        key: 'actions',
        header: t('table.actions'),
        className: 'transit-actions-column',
        cell: (balance) => {
          const name = nameOf(balance);
          const other = locations.find((location) => location.id !== balance.transit_location_id);
          return (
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
              <button type="button" className="transit-action" title={t('page.historyTitle')} aria-label={t('page.historyAria', { name })} onClick={() => onHistory(balance.tenant_inventory_id)}>
                <History size={14} aria-hidden="true" />
              </button>
            </div>
          );
        },
      },
    ];
  }, [t, product, locations, now, onMove, onHistory]);
  return <SectionTable className="transit-table" rows={rows} columns={columns} rowKey={(balance) => balance.id} />;
}
