import type { ReactNode } from 'react';
import type { PagedProducts } from '../api/StorefrontService';
import type { AsyncData } from '../app/useAsyncData';
import { type BreadcrumbItem, Breadcrumbs } from '../views/Breadcrumbs';
import { EmptyState } from '../views/EmptyState';
import { Pagination } from '../views/Pagination';
import { ProductGrid } from '../views/ProductGrid';
import { productCountText } from '../views/productCountText';
import { SkeletonBar } from '../views/SkeletonBar';
import { StorefrontImage } from '../views/StorefrontImage';

interface ListingLayoutProps {
  breadcrumbs: readonly BreadcrumbItem[];
  eyebrow: string;
  /** Null while the title is still loading. */
  title: string | null;
  description?: string | null;
  imageUrl?: string | null;
  /** Sort and filters, before the count. */
  controls?: ReactNode;
  loadingText: string;
  listing: AsyncData<PagedProducts>;
  empty: { title: string; text: string };
  onPage(page: number): void;
}

/** Breadcrumbs, a heading block, a toolbar with a live count, the cards or an empty state, and pages. */
export function ListingLayout({ breadcrumbs, eyebrow, title, description, imageUrl, controls, loadingText, listing, empty, onPage }: ListingLayoutProps) {
  const { data, loading } = listing;
  return (
    <div className="sf-container sf-page sf-listing">
      <Breadcrumbs items={breadcrumbs} />
      <header className={`sf-listing-hero${imageUrl ? ' sf-listing-hero-with-media' : ''}`}>
        <div className="sf-listing-hero-copy">
          <p className="sf-eyebrow">{eyebrow}</p>
          {title === null ? <SkeletonBar className="sf-skeleton-title" width="40%" /> : <h1>{title}</h1>}
          {description && <p className="sf-listing-description">{description}</p>}
        </div>
        {imageUrl && (
          <div className="sf-listing-hero-media">
            <StorefrontImage url={imageUrl} alt="" width={1200} sizes="(max-width: 900px) 100vw, 50vw" eager />
          </div>
        )}
      </header>
      <div className="sf-toolbar">
        {controls}
        <span className="sf-result-count" aria-live="polite">
          {loading && !data ? loadingText : productCountText(data?.total ?? 0)}
        </span>
      </div>
      {data && !loading && data.total === 0 ? (
        <EmptyState title={empty.title} text={empty.text} />
      ) : (
        <ProductGrid products={data?.items ?? []} loading={loading} />
      )}
      {data && (
        <Pagination page={data.page} pageSize={data.pageSize} total={data.total} onChange={(page) => page !== data.page && onPage(page)} />
      )}
    </div>
  );
}
