import { useState } from 'react';
import { type ProductSort, STOREFRONT_PAGE_SIZE } from '../api/StorefrontService';
import { useStorefront } from '../app/StorefrontContext';
import { useAsyncData } from '../app/useAsyncData';
import { SortSelect } from '../views/SortSelect';
import { ListingLayout } from './ListingLayout';

export function StorefrontSearchPage({ q }: { q: string }) {
  const { service } = useStorefront();
  // A new query opens a new page view (the route keys it), so it starts on page 1.
  const [query, setQuery] = useState<{ sort: ProductSort; page: number }>({ sort: 'featured', page: 1 });
  const listing = useAsyncData(() => service.products({ q, sort: query.sort, page: query.page, pageSize: STOREFRONT_PAGE_SIZE }), [service, q, query]);
  const words = q.trim();
  return (
    <ListingLayout
      breadcrumbs={[{ label: 'Home', to: { name: 'home' } }, { label: words ? 'Search' : 'All products' }]}
      eyebrow={words ? 'Search' : 'Catalog'}
      title={words ? `Results for “${q}”` : 'All products'}
      controls={<SortSelect value={query.sort} onChange={(sort) => setQuery({ sort, page: 1 })} />}
      loadingText="Searching…"
      listing={listing}
      empty={{ title: 'Nothing matched', text: 'Try a different word, a brand name or a SKU.' }}
      onPage={(page) => setQuery({ ...query, page })}
    />
  );
}
