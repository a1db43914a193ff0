import { SearchX } from 'lucide-react';
import { StorefrontLink } from '../app/StorefrontLink';
import { EmptyState } from './EmptyState';

const DEFAULT_MESSAGE = "The page you followed doesn't exist on this storefront.";

export function StorefrontNotFound({ message }: { message?: string }) {
  return (
    <div className="sf-container sf-page">
      <EmptyState
        icon={<SearchX size={28} />}
        title="Page not found"
        text={message ?? DEFAULT_MESSAGE}
        action={
          <StorefrontLink to={{ name: 'home' }} className="sf-button sf-button-secondary">
            Back to home
          </StorefrontLink>
        }
      />
    </div>
  );
}
