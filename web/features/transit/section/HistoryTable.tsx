import { ArrowRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { TransitEndpointChip } from '../components/TransitEndpointChip';
import { formatTransitTime } from '../model/formatTransitTime';
import type { TransitMovement } from '../model/TransitMovement';
import { useTransit } from '../provider/useTransit';
import { ActorBadge } from './ActorBadge';
import { TransitProductCell } from './TransitProductCell';

export function HistoryTable({ rows, onHistory }: { rows: readonly TransitMovement[]; onHistory: (productId: string) => void }) {
  const { t } = useT('transit');
  const transit = useTransit();
  return (
    <div className="table-wrap">
      <table className="transit-table">
        <thead>
          <tr>
            <th>{t('table.date')}</th>
            <th>{t('table.product')}</th>
            <th>{t('table.movement')}</th>
            <th>{t('table.qty')}</th>
            <th>{t('table.by')}</th>
            <th>{t('table.serials')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((movement) => {
            const product = transit.product(movement.tenant_inventory_id);
            const open = () => onHistory(movement.tenant_inventory_id);
            return (
              <tr key={movement.id} className="transit-clickable" onClick={open}>
                <td>{formatTransitTime(movement.created_at)}</td>
                <td>
                  <TransitProductCell name={product?.name ?? t('unknownProduct')} sku={product?.sku ?? movement.tenant_inventory_id} onOpen={open} />
                </td>
                <td>
                  <span className="transit-route-inline">
                    <TransitEndpointChip endpoint={movement.source} />
                    <ArrowRight size={13} aria-hidden="true" />
                    <TransitEndpointChip endpoint={movement.destination} />
                  </span>
                </td>
                <td>
                  <strong className="transit-qty">{movement.quantity}</strong>
                </td>
                <td>
                  <ActorBadge name={movement.actor ?? t('system')} />
                </td>
                <td className="transit-serials mono">{movement.serials?.length ? movement.serials.join(', ') : '—'}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
