import { DollarSign, Megaphone, Package, PackagePlus, ShoppingCart, Users } from 'lucide-react';
import { useCommerceStore } from '../app/CommerceStore';
import type { CommerceSection } from '../app/commerceNav';
import { CommerceKpiCard } from '../kit/CommerceKpiCard';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommercePanel } from '../kit/CommercePanel';
import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import { CommerceOrdersTable } from './CommerceOrdersTable';
import type { CommerceDemoOrder } from './demoOperations';
import { usd } from './operationsFormat';

const CHANNELS = [
  { label: 'Online Store', share: 58, colour: '#16875e' },
  { label: 'Mobile App', share: 27, colour: '#2aa9af' },
  { label: 'Social / Ads', share: 15, colour: '#e9ad2f' },
];

interface CommerceDashboardProps {
  orders: readonly CommerceDemoOrder[];
  products: readonly CommerceDemoProduct[];
  onNavigate: (section: CommerceSection) => void;
  onOrder: (order: CommerceDemoOrder) => void;
  onPromotion: () => void;
  onProduct: () => void;
}

export function CommerceDashboard({ orders, products, onNavigate, onOrder, onPromotion, onProduct }: CommerceDashboardProps) {
  const { currentStore: store } = useCommerceStore();
  const storeOrders = orders.filter((order) => order.store === store.id);
  const pending = storeOrders.filter((order) => order.status === 'Pending').length;
  const units = products.reduce((sum, product) => sum + product.stock[store.id as keyof CommerceDemoProduct['stock']], 0);
  const active = products.filter((product) => product.stock[store.id as keyof CommerceDemoProduct['stock']] > 0).length;
  let start = 0;
  const ring = CHANNELS.map((channel) => {
    const segment = `${channel.colour} ${start}% ${start + channel.share}%`;
    start += channel.share;
    return segment;
  }).join(', ');
  return (
    <div className="commerce-dashboard">
      <CommercePageHeading eyebrow="E-Commerce Overview" title={`Good afternoon, ${store.shortName} team`} description={`Live performance and fulfillment activity for ${store.name}.`} />
      <div className="commerce-kpis four">
        <CommerceKpiCard icon={<DollarSign size={20} />} tone="green" label="Today's Sales" value={usd(2840.65 * store.revenueFactor)} foot="↑ 12.4% from yesterday" />
        <CommerceKpiCard icon={<ShoppingCart size={20} />} tone="amber" label="Pending Orders" value={Math.max(2, 6 * pending)} foot="Requires attention" alert />
        <CommerceKpiCard icon={<Package size={20} />} tone="blue" label="Active Products" value={active} foot={`${units} units available`} />
        <CommerceKpiCard icon={<Users size={20} />} tone="violet" label="Registered Customers" value={Math.round(1284 * store.analyticsFactor).toLocaleString('en-US')} foot="38 joined this month" />
      </div>
      <div className="dashboard-grid">
        <CommercePanel
          title="Recent Orders"
          action={
            <button type="button" className="commerce-button ghost" onClick={() => onNavigate('orders')}>
              View all
            </button>
          }
        >
          <CommerceOrdersTable rows={storeOrders.slice(0, 10)} onDetails={onOrder} compact />
        </CommercePanel>
        <div className="dashboard-side">
          <CommercePanel title="Sales Distribution">
            <div className="sales-ring" style={{ background: `conic-gradient(${ring})` }} role="img" aria-label="$24.8K Total sales">
              <span>
                <strong>$24.8K</strong>
                <small>Total sales</small>
              </span>
            </div>
            <ul className="ring-legend">
              {CHANNELS.map((channel) => (
                <li key={channel.label}>
                  <span className="badge-dot" style={{ background: channel.colour }} aria-hidden="true" />
                  {channel.label} <strong>{channel.share}%</strong>
                </li>
              ))}
            </ul>
          </CommercePanel>
          <CommercePanel title="Quick Actions">
            <div className="quick-actions">
              <button type="button" onClick={onProduct}>
                <PackagePlus size={18} aria-hidden="true" />
                <span>
                  <strong>Add Product</strong>
                  <small>Publish a catalog item</small>
                </span>
              </button>
              <button type="button" onClick={onPromotion}>
                <Megaphone size={18} aria-hidden="true" />
                <span>
                  <strong>Create Promotion or Content</strong>
                  <small>Launch an offer or campaign</small>
                </span>
              </button>
            </div>
          </CommercePanel>
        </div>
      </div>
    </div>
  );
}
