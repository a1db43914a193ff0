import { useStorefront } from '../app/StorefrontContext';
import { ContentPageView } from './ContentPageView';

export function StorefrontHomePage() {
  const { pages } = useStorefront();
  return <ContentPageView page={pages.find((page) => page.kind === 'home') ?? pages[0]} />;
}
