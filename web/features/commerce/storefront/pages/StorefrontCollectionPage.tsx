import { useState } from 'react';
import { STOREFRONT_PAGE_SIZE } from '../api/StorefrontService';
import { useStorefront } from '../app/StorefrontContext';
import { useAsyncData } from '../app/useAsyncData';
import { StorefrontNotFound } from '../views/StorefrontNotFound';
import { ListingLayout } from './ListingLayout';

export function StorefrontCollectionPage({ slug }: { slug: string }) {
  const { service } = useStorefront();
  const [page, setPage] = useState(1);
  const collection = useAsyncData(() => service.collection(slug), [service, slug]);
  const listing = useAsyncData(() => service.collectionProducts(slug, page, STOREFRONT_PAGE_SIZE), [service, slug, page]);
  if (!collection.loading && !collection.data) return <StorefrontNotFound message="This collection isn't available on this site." />;
  const found = collection.data;
  return (
    <ListingLayout
      breadcrumbs={[{ label: 'Home', to: { name: 'home' } }, { label: found?.title ?? '…' }]}
      eyebrow="Collection"
      title={found?.title ?? null}
      description={found?.description}
      imageUrl={found?.imageUrl}
      loadingText="Loading…"
      listing={listing}
      empty={{ title: 'Nothing in this collection yet', text: 'Its products may be out of stock or not published on this site.' }}
      onPage={setPage}
    />
  );
}
