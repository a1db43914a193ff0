import type { StorefrontProduct } from '../api/StorefrontService';
import { ProductCard } from './ProductCard';
import { SkeletonBar } from './SkeletonBar';

interface ProductGridProps {
  products: readonly StorefrontProduct[];
  loading: boolean;
  skeletonCount?: number;
}

export function ProductGrid({ products, loading, skeletonCount = 8 }: ProductGridProps) {
  if (loading && products.length === 0) {
    return (
      <div className="sf-product-grid" aria-busy="true">
        {Array.from({ length: skeletonCount }, (_, index) => (
          <div key={index} className="sf-product-card sf-product-card-skeleton">
            <span className="sf-skeleton sf-skeleton-media" />
            <div className="sf-product-card-body">
              <SkeletonBar />
              <SkeletonBar width="55%" />
            </div>
          </div>
        ))}
      </div>
    );
  }
  return (
    <div className={`sf-product-grid${loading ? ' sf-reloading' : ''}`} aria-busy={loading || undefined}>
      {products.map((product) => (
        <ProductCard key={product.id} product={product} />
      ))}
    </div>
  );
}
