import { Package } from 'lucide-react';
import type { StorefrontProduct } from '../api/StorefrontService';
import { StorefrontLink } from '../app/StorefrontLink';
import type { StorefrontRoute } from '../model/routes';
import { AddToCartButton } from './AddToCartButton';
import { AvailabilityTag } from './AvailabilityTag';
import { PriceTag } from './PriceTag';
import { StorefrontImage } from './StorefrontImage';

export function ProductCard({ product }: { product: StorefrontProduct }) {
  const to: StorefrontRoute = { name: 'product', id: product.id };
  const image = product.images.find((candidate) => candidate.primary) ?? product.images[0];
  const unavailable = product.availability === 'out_of_stock';
  const onSale = product.compareAtPrice != null && product.compareAtPrice > product.price;
  return (
    <article className={`sf-product-card${unavailable ? ' sf-product-card-unavailable' : ''}`} aria-label={product.title}>
      <StorefrontLink to={to} className="sf-product-card-media" aria-label={product.title}>
        {image ? (
          <StorefrontImage url={image.url} alt={image.alt} width={600} />
        ) : (
          <span className="sf-image-placeholder" aria-hidden="true">
            <Package size={36} />
          </span>
        )}
        {onSale && <span className="sf-sale-flag">Sale</span>}
      </StorefrontLink>
      <div className="sf-product-card-body">
        {product.brand && <p className="sf-product-card-brand">{product.brand}</p>}
        <StorefrontLink to={to} className="sf-product-card-title">
          {product.title}
        </StorefrontLink>
        <PriceTag
          price={product.priceFrom ?? product.price}
          compareAtPrice={product.priceFrom == null ? product.compareAtPrice : null}
          from={product.priceFrom != null}
        />
        <AvailabilityTag availability={product.availability} stockCount={product.stockCount} />
      </div>
      <div className="sf-product-card-action">
        {product.variantCount > 1 ? (
          <StorefrontLink to={to} className="sf-button sf-button-secondary sf-button-sm">
            Choose an option
          </StorefrontLink>
        ) : (
          <AddToCartButton product={product} size="sm" />
        )}
      </div>
    </article>
  );
}
