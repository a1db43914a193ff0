import { useState } from 'react';
import { useStorefront } from '../../app/StorefrontContext';
import { useAsyncData } from '../../app/useAsyncData';
import { Breadcrumbs, type BreadcrumbItem } from '../../views/Breadcrumbs';
import { ProductGrid } from '../../views/ProductGrid';
import { SectionHeading } from '../../views/SectionHeading';
import { SkeletonBar } from '../../views/SkeletonBar';
import { StorefrontNotFound } from '../../views/StorefrontNotFound';
import { ProductDetails } from './ProductDetails';
import { selectedVariantOf, shownProduct } from './shownProduct';
import { StorefrontGallery } from './StorefrontGallery';
import { useLiveStock, withLiveStock } from './useLiveStock';

const RELATED_COUNT = 4;

function ProductSkeleton() {
  return (
    <div className="sf-product-layout" aria-busy="true">
      <span className="sf-skeleton sf-gallery-skeleton" />
      <div className="sf-product-info">
        <SkeletonBar width="30%" />
        <SkeletonBar className="sf-skeleton-title" width="80%" />
        <SkeletonBar width="50%" />
        <SkeletonBar width="65%" />
      </div>
    </div>
  );
}

export function StorefrontProductPage({ id }: { id: string }) {
  const { service, categories } = useStorefront();
  const product = useAsyncData(() => service.product(id), [service, id]);
  const related = useAsyncData(() => service.related(id, RELATED_COUNT), [service, id]);
  // A picked variant belongs to one product page.
  const [selection, setSelection] = useState({ productId: id, variantId: '' });
  const selectedId = selection.productId === id ? selection.variantId : '';
  const found = product.data;
  const stockIds = found ? (found.variants.length ? found.variants.map((variant) => variant.id) : [found.id]) : [];
  const stock = useLiveStock(service, stockIds);

  const relatedProducts = related.data ?? [];
  const relatedSection = (related.loading || relatedProducts.length > 0) && (
    <section className="sf-section sf-related">
      <SectionHeading eyebrow="You may also like" title="Related products" />
      <ProductGrid products={relatedProducts} loading={related.loading} skeletonCount={RELATED_COUNT} />
    </section>
  );

  if (product.loading && !found) {
    return (
      <div className="sf-container sf-page">
        <ProductSkeleton />
        {relatedSection}
      </div>
    );
  }
  if (!found) return <StorefrontNotFound message="This product isn't available on this site." />;

  const selected = selectedVariantOf(found, selectedId);
  const shown = withLiveStock(shownProduct(found, selected), stock);
  const variants = found.variants.map((variant) => withLiveStock(variant, stock));
  const liveSelected = selected && variants.find((variant) => variant.id === selected.id)!;
  const category = categories.find((candidate) => candidate.id === shown.categoryId);
  const breadcrumbs: BreadcrumbItem[] = [
    { label: 'Home', to: { name: 'home' } },
    ...(category ? [{ label: category.name, to: { name: 'category' as const, id: category.id } }] : []),
    { label: shown.title },
  ];

  return (
    <div className="sf-container sf-page">
      <Breadcrumbs items={breadcrumbs} />
      <div className="sf-product-layout">
        <StorefrontGallery images={shown.images} title={shown.title} />
        <ProductDetails
          shown={shown}
          category={category}
          variants={variants}
          selected={liveSelected}
          onSelect={(variant) => setSelection({ productId: id, variantId: variant.id })}
        />
      </div>
      {relatedSection}
    </div>
  );
}
