import { useState } from 'react';
import { CommerceFilterBar } from '../kit/CommerceFilterBar';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CommerceSelect } from '../kit/CommerceSelect';
import { COMMERCE_DEMO_CUSTOMERS, type CommerceDemoCustomer } from './demoOperations';
import { usd } from './operationsFormat';
import { CommerceClearFilters } from '../kit/CommerceClearFilters';

/** The first characters of the first two words, as written. */
export function CommerceCustomerAvatar({ name, large = false }: { name: string; large?: boolean }) {
  const initials = name
    .split(' ')
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0])
    .join('');
  return (
    <span className={large ? 'customer-avatar large' : 'customer-avatar'} aria-hidden="true">
      {initials}
    </span>
  );
}

const SORTS: Record<string, (a: CommerceDemoCustomer, b: CommerceDemoCustomer) => number> = {
  'Highest Spend First': (a, b) => b.lifetimeSpend - a.lifetimeSpend,
  'Most Orders First': (a, b) => b.orders - a.orders,
  Alphabetical: (a, b) => a.name.localeCompare(b.name),
};

export function CommerceCustomersPage({ onDetails }: { onDetails: (customer: CommerceDemoCustomer) => void }) {
  const [search, setSearch] = useState('');
  const [segment, setSegment] = useState('All Segments');
  const [sort, setSort] = useState('Highest Spend First');
  const words = search.trim().toLowerCase();
  const shown = COMMERCE_DEMO_CUSTOMERS.filter((customer) => !words || `${customer.name} ${customer.email} ${customer.city}`.toLowerCase().includes(words))
    .filter((customer) => segment === 'All Segments' || customer.segment === segment)
    .sort(SORTS[sort]);
  return (
    <div className="commerce-customers">
      <CommercePageHeading eyebrow="Commerce & Clients" title="Customers" description="Customer profiles are created automatically from purchases and completed orders." />
      <CommerceFilterBar>
        <CommerceSearchField value={search} onChange={setSearch} placeholder="Search name, email or city" />
        <CommerceSelect label="Segment" value={segment} onChange={setSegment} options={['All Segments', 'VIP', 'Frequent', 'New', 'Inactive']} />
        <CommerceSelect label="Sort" value={sort} onChange={setSort} options={Object.keys(SORTS)} />
        <CommerceClearFilters
          onClear={() => {
            setSearch('');
            setSegment('All Segments');
            setSort('Highest Spend First');
          }}
        />
        <span className="result-count">{shown.length} customers</span>
      </CommerceFilterBar>
      <div className="site-grid">
        {shown.map((customer) => (
          <article key={customer.id} className="site-card customer-card" aria-label={customer.name}>
            <div className="site-card-head">
              <CommerceCustomerAvatar name={customer.name} />
              <div className="site-card-title">
                <strong>{customer.name}</strong>
                <small>{customer.email}</small>
              </div>
              <span className="segment-chip">{customer.segment}</span>
            </div>
            <span className={customer.consentChannels.length > 0 ? 'consent opted-in' : 'consent'}>{customer.marketing}</span>
            <p className="muted">
              {customer.deliveryMethod} · {customer.address.split(',').slice(0, 2).join(',')}
              <br />
              Delivery ETA: {customer.deliveryEta}
            </p>
            <div className="site-card-foot">
              <span>
                <small className="muted">Lifetime Spend</small> <strong>{usd(customer.lifetimeSpend)}</strong>
              </span>
              <span>
                <small className="muted">Orders</small> <strong>{customer.orders}</strong>
              </span>
              <button type="button" className="commerce-button ghost" aria-label={`View ${customer.name}`} onClick={() => onDetails(customer)}>
                View
              </button>
            </div>
          </article>
        ))}
      </div>
    </div>
  );
}
