import { ArrowRight } from 'lucide-react';
import type { PagedProducts } from '../api/StorefrontService';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { useAsyncData } from '../app/useAsyncData';
import type { StorefrontRoute } from '../model/routes';
import type { FeaturedProductsSection as FeaturedProductsFields } from '../model/sections';
import { ProductGrid } from '../views/ProductGrid';
import { SectionHeading } from '../views/SectionHeading';

const MAX_SKELETONS = 8;

const EYEBROW: Readonly<Record<FeaturedProductsFields['source'], string>> = {
  newest: 'Just in',
  collection: 'Collection',
  featured: 'Selected for you',
  category: 'Selected for you',
};

function viewAllRoute(section: FeaturedProductsFields): StorefrontRoute {
  if (section.source === 'collection' && section.collection_slug) return { name: 'collection', slug: section.collection_slug };
  if (section.source === 'category' && section.category_id) return { name: 'category', id: section.category_id };
  return { name: 'search', q: '' };
}

export function FeaturedProductsSection({ section }: { section: FeaturedProductsFields }) {
  const { service } = useStorefront();
  const { source, category_id: categoryId, collection_slug: collectionSlug, limit } = section;
  const { data, loading } = useAsyncData<PagedProducts>(
    () =>
      source === 'collection' && collectionSlug
        ? service.collectionProducts(collectionSlug, 1, limit)
        : service.products({
            sort: source === 'newest' ? 'newest' : 'featured',
            ...(source === 'category' && categoryId && { categoryId }),
            pageSize: limit,
          }),
    [service, source, categoryId, collectionSlug, limit],
  );
  const products = data?.items ?? [];
  if (!loading && products.length === 0) return null;
  return (
    <section className="sf-section sf-featured-products">
      <SectionHeading
        eyebrow={EYEBROW[source]}
        title={section.title || (source === 'newest' ? 'New arrivals' : 'Featured products')}
        action={
          <StorefrontLink to={viewAllRoute(section)} className="sf-text-link">
            View all
            <ArrowRight size={16} aria-hidden="true" />
          </StorefrontLink>
        }
      />
      <ProductGrid products={products} loading={loading} skeletonCount={Math.min(limit, MAX_SKELETONS)} />
    </section>
  );
}
