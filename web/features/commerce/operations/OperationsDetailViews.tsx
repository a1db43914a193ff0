import { CalendarDays, MapPin, Package, Truck, Wallet } from 'lucide-react';
import { useCommerceStore, COMMERCE_STORES } from '../app/CommerceStore';
import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import { totalStock } from '../demo/demoCatalogue';
import { CommerceDetailItem } from '../kit/CommerceDetailItem';
import { CommerceCloseFooter } from '../kit/CommerceFooters';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import { CommerceCustomerAvatar } from './CommerceCustomersPage';
import { OrderStatusBadge } from './CommerceOrdersTable';
import { LOW_UNITS } from './CommerceProductsPage';
import { VOUCHER } from './CommercePromotionsPage';
import type { CommerceDemoCustomer, CommerceDemoOrder, CommerceDemoPromotion } from './demoOperations';
import { demoDate, usd } from './operationsFormat';

export function OrderDetailView({ order, onClose }: { order: CommerceDemoOrder; onClose: () => void }) {
  return (
    <div>
      <CommerceModalHeader eyebrow="Order Logistics" title={order.id} onClose={onClose} extra={<OrderStatusBadge status={order.status} />} />
      <div className="modal-body">
        <div className="detail-person">
          <CommerceCustomerAvatar name={order.customer} />
          <span>
            <small className="muted">Customer</small>
            <strong>{order.customer}</strong>
          </span>
        </div>
        <div className="detail-grid">
          <CommerceDetailItem icon={<MapPin size={16} />} label="Delivery Address" value={order.address} wide />
          <CommerceDetailItem icon={<Truck size={16} />} label="Delivery Method / Courier" value={order.deliveryMethod} />
          <CommerceDetailItem icon={<CalendarDays size={16} />} label="Scheduled Delivery Date" value={order.deliveryDate} />
          <CommerceDetailItem icon={<Wallet size={16} />} label="Order Total" value={usd(order.total)} />
        </div>
      </div>
      <CommerceCloseFooter onClose={onClose} />
    </div>
  );
}

export function CustomerDetailView({ customer, onClose }: { customer: CommerceDemoCustomer; onClose: () => void }) {
  return (
    <div>
      <CommerceModalHeader eyebrow="Customer Profile & Delivery" title={customer.name} onClose={onClose} extra={<span className="segment-chip">{customer.segment}</span>} />
      <div className="modal-body">
        <div className="detail-person">
          <CommerceCustomerAvatar name={customer.name} large />
          <span>
            <strong>{customer.name}</strong>
            <small className="muted">
              {customer.email} · {customer.city}
            </small>
          </span>
        </div>
        <div className="consent-box">
          <strong>Marketing Consent</strong>
          <p>{customer.marketing}</p>
          <small>{customer.consentChannels.length > 0 ? `Validated channels: ${customer.consentChannels.join(', ')}` : 'No communication channels authorized.'}</small>
        </div>
        <h3>Shipping & Delivery Profile</h3>
        <div className="detail-grid">
          <CommerceDetailItem icon={<MapPin size={16} />} label="Delivery Address" value={customer.address} wide />
          <CommerceDetailItem icon={<Truck size={16} />} label="Assigned Shipping Method" value={customer.deliveryMethod} />
          <CommerceDetailItem icon={<CalendarDays size={16} />} label="Scheduled Delivery" value={customer.deliveryEta} />
          <CommerceDetailItem icon={<Package size={16} />} label="Total Orders" value={customer.orders} />
          <CommerceDetailItem icon={<Wallet size={16} />} label="Lifetime Spend" value={usd(customer.lifetimeSpend)} />
        </div>
      </div>
      <CommerceCloseFooter onClose={onClose} />
    </div>
  );
}

export function ProductDetailView({ product, onClose }: { product: CommerceDemoProduct; onClose: () => void }) {
  const { currentStore } = useCommerceStore();
  const here = product.stock[currentStore.id as keyof CommerceDemoProduct['stock']];
  return (
    <div>
      <CommerceModalHeader eyebrow="Product Details" title={product.title} onClose={onClose} extra={<span className="segment-chip">{product.category}</span>} />
      <div className="modal-body">
        <div className="product-detail">
          <img src={product.image} alt={product.title} />
          <div>
            <small className="muted">{product.id}</small>
            <p>
              <small className="muted">Unit price</small> <strong>{usd(product.price)}</strong>
            </p>
            <p>{product.specification}</p>
            <p>
              Available at {currentStore.name}: <strong>{here} units</strong>
            </p>
            <p>
              Total connected inventory: <strong>{totalStock(product.stock)} units</strong>
            </p>
          </div>
        </div>
        <section className="modal-section">
          <h3>Inventory by store</h3>
          <p className="form-help">Synced with QMH Inventory</p>
          <ul className="store-stock">
            {COMMERCE_STORES.map((store) => {
              const units = product.stock[store.id as keyof CommerceDemoProduct['stock']];
              return (
                <li key={store.id} className={store.id === currentStore.id ? 'current' : undefined}>
                  <span>
                    <strong>{store.name}</strong>
                    <small className="muted">
                      {store.location} · {store.warehouse}
                    </small>
                  </span>
                  <span className={units < LOW_UNITS ? 'stock-line low' : 'stock-line'}>{units} units</span>
                </li>
              );
            })}
          </ul>
        </section>
      </div>
      <CommerceCloseFooter onClose={onClose} />
    </div>
  );
}

export function PromotionDetailView({ promotion, onClose }: { promotion: CommerceDemoPromotion; onClose: () => void }) {
  return (
    <div>
      <CommerceModalHeader eyebrow="Campaign Details" title={promotion.title} onClose={onClose} extra={<span className="segment-chip">{promotion.type}</span>} />
      <div className="modal-body">
        <div className="promotion-art large">{promotion.image ? <img src={promotion.image} alt={promotion.title} /> : <strong>{promotion.title}</strong>}</div>
        <div className="detail-grid">
          <CommerceDetailItem icon={<Package size={16} />} label={promotion.type === VOUCHER ? 'Coupon Code' : 'Display Target'} value={promotion.code} />
          <CommerceDetailItem icon={<CalendarDays size={16} />} label="Expiration Date" value={demoDate(promotion.expiration, { month: 'long', day: 'numeric', year: 'numeric' })} />
          <CommerceDetailItem icon={<Wallet size={16} />} label="Minimum Spend" value={promotion.minSpend > 0 ? usd(promotion.minSpend) : 'No minimum spend'} />
          <CommerceDetailItem icon={<Truck size={16} />} label="Applicable Terms & Conditions" value={promotion.terms} wide />
        </div>
      </div>
      <CommerceCloseFooter onClose={onClose} />
    </div>
  );
}
