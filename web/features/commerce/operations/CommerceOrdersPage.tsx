import { useState } from 'react';
import { useCommerceStore } from '../app/CommerceStore';
import { CommerceFilterBar } from '../kit/CommerceFilterBar';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CommerceSelect } from '../kit/CommerceSelect';
import { CommerceOrdersTable } from './CommerceOrdersTable';
import type { CommerceDemoOrder } from './demoOperations';
import { CommerceClearFilters } from '../kit/CommerceClearFilters';

export function CommerceOrdersPage({ orders, onDetails }: { orders: readonly CommerceDemoOrder[]; onDetails: (order: CommerceDemoOrder) => void }) {
  const { currentStore } = useCommerceStore();
  const [search, setSearch] = useState('');
  const [status, setStatus] = useState('All Statuses');
  const [date, setDate] = useState('');
  const words = search.trim().toLowerCase();
  const shown = orders
    .filter((order) => order.store === currentStore.id)
    .filter((order) => !words || `${order.id} ${order.customer}`.toLowerCase().includes(words))
    .filter((order) => status === 'All Statuses' || order.status === status)
    .filter((order) => !date || order.date === date);
  return (
    <div className="commerce-orders">
      <CommercePageHeading eyebrow="Operations" title="Orders" description="Track every online transaction from purchase to delivery." />
      <CommerceFilterBar>
        <CommerceSearchField value={search} onChange={setSearch} placeholder="Search Order ID or customer" />
        <CommerceSelect label="Status" value={status} onChange={setStatus} options={['All Statuses', 'Pending', 'Shipped', 'Delivered']} />
        <label className="date-control">
          <span className="sr-only">Date</span>
          <input type="date" aria-label="Date" value={date} onChange={(event) => setDate(event.target.value)} />
        </label>
        <CommerceClearFilters
          onClear={() => {
            setSearch('');
            setStatus('All Statuses');
            setDate('');
          }}
        />
        <span className="result-count">{shown.length} orders</span>
      </CommerceFilterBar>
      <CommerceOrdersTable rows={shown} onDetails={onDetails} />
    </div>
  );
}
