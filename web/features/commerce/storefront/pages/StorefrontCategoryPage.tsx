import { useState } from 'react';
import { type ProductSort, STOREFRONT_PAGE_SIZE } from '../api/StorefrontService';
import { useStorefront } from '../app/StorefrontContext';
import { useAsyncData } from '../app/useAsyncData';
import { SortSelect } from '../views/SortSelect';
import { StorefrontNotFound } from '../views/StorefrontNotFound';
import { ListingLayout } from './ListingLayout';

interface CategoryListing {
  sort: ProductSort;
  inStockOnly: boolean;
  page: number;
}

export function StorefrontCategoryPage({ id }: { id: string }) {
  const { service } = useStorefront();
  const [query, setQuery] = useState<CategoryListing>({ sort: 'featured', inStockOnly: false, page: 1 });
  const category = useAsyncData(() => service.category(id), [service, id]);
  const listing = useAsyncData(
    () => service.products({ categoryId: id, sort: query.sort, inStockOnly: query.inStockOnly, page: query.page, pageSize: STOREFRONT_PAGE_SIZE }),
    [service, id, query],
  );
  if (!category.loading && !category.data) return <StorefrontNotFound message="This category isn't available on this site." />;
  const found = category.data;
  return (
    <ListingLayout
      breadcrumbs={[{ label: 'Home', to: { name: 'home' } }, { label: found?.name ?? '…' }]}
      eyebrow="Category"
      title={found?.name ?? null}
      imageUrl={found?.imageUrl}
      controls={
        <>
          <SortSelect value={query.sort} onChange={(sort) => setQuery({ ...query, sort, page: 1 })} />
          <label className="sf-check">
            <input type="checkbox" checked={query.inStockOnly} onChange={(event) => setQuery({ ...query, inStockOnly: event.target.checked, page: 1 })} />
            In stock only
          </label>
        </>
      }
      loadingText="Loading…"
      listing={listing}
      empty={{
        title: 'No products here yet',
        text: query.inStockOnly ? 'Everything in this category is currently out of stock.' : 'Check back soon or browse another category.',
      }}
      onPage={(page) => setQuery({ ...query, page })}
    />
  );
}
