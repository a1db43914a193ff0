import { useStorefront } from '../app/StorefrontContext';
import { StorefrontNotFound } from '../views/StorefrontNotFound';
import { ContentPageView } from './ContentPageView';
import { NOT_PUBLISHED } from './notPublished';

export function StorefrontStandardPage({ slug }: { slug: string }) {
  const { pages } = useStorefront();
  const page = pages.find((candidate) => candidate.kind === 'standard' && candidate.slug === slug);
  return page ? <ContentPageView page={page} /> : <StorefrontNotFound message={NOT_PUBLISHED} />;
}
