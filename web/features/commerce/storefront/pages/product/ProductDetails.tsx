import { ArrowLeft, Mail } from 'lucide-react';
import type { StorefrontCategory, StorefrontProduct, StorefrontVariant } from '../../api/StorefrontService';
import { useStorefront } from '../../app/StorefrontContext';
import { StorefrontLink } from '../../app/StorefrontLink';
import { AddToCartButton } from '../../views/AddToCartButton';
import { AvailabilityTag } from '../../views/AvailabilityTag';
import { mailtoHref } from '../../views/contactLinks';
import { PriceTag } from '../../views/PriceTag';
import { VariantPicker } from './VariantPicker';

interface ProductDetailsProps {
  shown: StorefrontProduct;
  category: StorefrontCategory | undefined;
  /** With their live stock; empty when the product has no picker. */
  variants: readonly StorefrontVariant[];
  selected: StorefrontVariant | null;
  onSelect(variant: StorefrontVariant): void;
}

export function ProductDetails({ shown, category, variants, selected, onSelect }: ProductDetailsProps) {
  const { site } = useStorefront();
  const picker = selected && variants.length > 1 ? selected : null;
  const attributes = Object.entries(shown.attributes);
  return (
    <div className="sf-product-info">
      {shown.brand && <p className="sf-eyebrow">{shown.brand}</p>}
      <h1 className="sf-product-title">{shown.title}</h1>
      <p className="sf-product-meta">
        SKU {shown.sku}
        {!picker && shown.condition && <> · {shown.condition}</>}
        {!picker && shown.color && <> · {shown.color}</>}
        {category && (
          <>
            {' · '}
            <StorefrontLink to={{ name: 'category', id: category.id }}>{category.name}</StorefrontLink>
          </>
        )}
      </p>
      {picker && <VariantPicker variants={variants} selected={picker} onSelect={onSelect} />}
      <div className="sf-buy-box">
        <PriceTag price={shown.price} compareAtPrice={shown.compareAtPrice} size="lg" />
        <AvailabilityTag availability={shown.availability} stockCount={shown.stockCount} />
        <div className="sf-buy-actions">
          <AddToCartButton product={shown} />
          {site.contactEmail && (
            <a className="sf-button sf-button-secondary" href={mailtoHref(site.contactEmail, `Question about ${shown.title} (${shown.sku})`)}>
              <Mail size={16} aria-hidden="true" />
              Ask about this product
            </a>
          )}
        </div>
      </div>
      {shown.description && <p className="sf-product-description">{shown.description}</p>}
      {attributes.length > 0 && (
        <section className="sf-specifications">
          <h2>Specifications</h2>
          <dl>
            {attributes.map(([name, value]) => (
              <div key={name}>
                <dt>{name}</dt>
                <dd>{value}</dd>
              </div>
            ))}
          </dl>
        </section>
      )}
      {category && (
        <StorefrontLink to={{ name: 'category', id: category.id }} className="sf-text-link sf-back-link">
          <ArrowLeft size={16} aria-hidden="true" />
          Back to {category.name}
        </StorefrontLink>
      )}
    </div>
  );
}
