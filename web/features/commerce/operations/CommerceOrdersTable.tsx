import { CommerceEmptyState } from '../kit/CommerceEmptyState';
import type { CommerceDemoOrder, OrderStatus } from './demoOperations';
import { demoDate, usd } from './operationsFormat';

export function OrderStatusBadge({ status }: { status: OrderStatus }) {
  return (
    <span className={`order-status ${status.toLowerCase()}`}>
      <span className="badge-dot" aria-hidden="true" />
      {status}
    </span>
  );
}

export function CommerceOrdersTable({ rows, onDetails, compact = false }: { rows: readonly CommerceDemoOrder[]; onDetails: (order: CommerceDemoOrder) => void; compact?: boolean }) {
  if (rows.length === 0) return <CommerceEmptyState title="No orders found" text="Try changing or resetting your filters." />;
  return (
    <div className="catalog-table-wrap">
      <table className="catalog-table">
        <thead>
          <tr>
            <th>Order ID</th>
            <th>Customer</th>
            <th>Date</th>
            {compact ? null : <th>Delivery Method</th>}
            <th>Status</th>
            <th>Total</th>
            <th>{compact ? '' : 'Logistics'}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((order) => (
            <tr key={order.id}>
              <td>
                <strong>{order.id}</strong>
              </td>
              <td>{order.customer}</td>
              <td>{demoDate(order.date)}</td>
              {compact ? null : <td>{order.deliveryMethod}</td>}
              <td>
                <OrderStatusBadge status={order.status} />
              </td>
              <td>{usd(order.total)}</td>
              <td>
                <button type="button" className="commerce-button ghost" aria-label={`View ${order.id}`} onClick={() => onDetails(order)}>
                  View
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
