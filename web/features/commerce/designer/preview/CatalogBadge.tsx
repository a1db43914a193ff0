import { CommerceBadge } from '../../kit/CommerceBadge';

export function CatalogBadge({ live }: { live: boolean }) {
  return <CommerceBadge tone={live ? 'green' : 'slate'}>{live ? 'Live catalog' : 'Demo catalog'}</CommerceBadge>;
}
