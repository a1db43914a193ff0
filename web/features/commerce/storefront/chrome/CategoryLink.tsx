import type { ReactNode } from 'react';
import type { StorefrontCategory } from '../api/StorefrontService';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { sameRoute } from '../model/routes';

/** A link to a category, marked current while that category is shown. */
export function CategoryLink({ category, className, children }: { category: StorefrontCategory; className: string; children: ReactNode }) {
  const { router } = useStorefront();
  const to = { name: 'category', id: category.id } as const;
  return (
    <StorefrontLink to={to} className={className} aria-current={sameRoute(to, router.route) ? 'page' : undefined}>
      {children}
    </StorefrontLink>
  );
}
