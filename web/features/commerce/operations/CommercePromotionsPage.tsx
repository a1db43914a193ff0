import { ImageIcon, Plus } from 'lucide-react';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import type { CommerceDemoPromotion } from './demoOperations';
import { demoDate, usd } from './operationsFormat';

export const VOUCHER = 'Discount Voucher / Coupon';

export function CommercePromotionsPage({ promotions, onCreate, onDetails }: { promotions: readonly CommerceDemoPromotion[]; onCreate: () => void; onDetails: (promotion: CommerceDemoPromotion) => void }) {
  return (
    <div className="commerce-promotions">
      <CommercePageHeading
        eyebrow="Growth"
        title="Promotions & Content"
        description="Coordinate offers and storefront messaging from one place."
        actions={
          <button type="button" className="commerce-button primary" onClick={onCreate}>
            <Plus size={15} aria-hidden="true" /> Create Promotion / Content
          </button>
        }
      />
      <div className="site-grid">
        {promotions.map((promotion) => (
          <article key={promotion.id} className="site-card promotion-card" aria-label={promotion.title}>
            <div className="promotion-art">{promotion.image ? <img src={promotion.image} alt="" loading="lazy" /> : <ImageIcon size={28} aria-hidden="true" />}</div>
            <div className="site-card-head">
              <small className="muted">{promotion.type}</small>
              <small className="muted">Expires {demoDate(promotion.expiration, { month: 'short', day: 'numeric' })}</small>
            </div>
            <strong>{promotion.title}</strong>
            <p>
              <small className="muted">{promotion.type === VOUCHER ? 'Coupon code' : 'Display target'}</small> <strong>{promotion.code}</strong>
            </p>
            <p className="muted">
              <small>Applicable Terms & Conditions</small>
              <br />
              {promotion.terms}
            </p>
            {promotion.minSpend > 0 ? <p>Minimum spend: {usd(promotion.minSpend)}</p> : null}
            <button type="button" className="commerce-button secondary" onClick={() => onDetails(promotion)}>
              View campaign
            </button>
          </article>
        ))}
      </div>
    </div>
  );
}
