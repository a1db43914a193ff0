import { ArrowRight } from 'lucide-react';
import { useCallback, useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { formatTransitTime } from '../model/formatTransitTime';
import type { TransitMovement } from '../model/TransitMovement';
import { useTransit } from '../provider/useTransit';
import { ActorBadge } from './ActorBadge';
import { TransitProductCell } from './TransitProductCell';

export function HistoryTable({ rows, onHistory }: { rows: readonly TransitMovement[]; onHistory: (productId: string) => void }) {
  const { t } = useT('transit');
  const { product } = useTransit();
  const open = useCallback((movement: TransitMovement) => onHistory(movement.tenant_inventory_id), [onHistory]);
  const columns = useMemo<SectionColumn<TransitMovement>[]>(
    () => [
      { key: 'date', header: t('table.date'), cell: (movement) => formatTransitTime(movement.created_at) },
      {
        key: 'product',
        header: t('table.product'),
        cell: (movement) => {
          const known = product(movement.tenant_inventory_id);
          return <TransitProductCell name={known?.name ?? t('unknownProduct')} sku={known?.sku ?? movement.tenant_inventory_id} onOpen={() => open(movement)} />;
        },
      },
      {
        key: 'movement',
        header: t('table.movement'),
        cell: (movement) => (
          <span className="transit-route-inline">
            <TransitEndpointChip endpoint={movement.source} />
            <ArrowRight size={13} aria-hidden="true" />
            <TransitEndpointChip endpoint={movement.destination} />
          </span>
        ),
      },
      { key: 'qty', header: t('table.qty'), cell: (movement) => <strong className="transit-qty">{movement.quantity}</strong> },
      { key: 'by', header: t('table.by'), cell: (movement) => <ActorBadge name={movement.actor ?? t('system')} /> },
      { key: 'serials', header: t('table.serials'), cellClassName: 'transit-serials mono', cell: (movement) => (movement.serials?.length ? movement.serials.join(', ') : '—') },
    ],
    [t, product, open],
  );
  return <SectionTable className="transit-table" rowClassName="transit-clickable" rows={rows} columns={columns} rowKey={(movement) => movement.id} onActivate={open} />;
}
