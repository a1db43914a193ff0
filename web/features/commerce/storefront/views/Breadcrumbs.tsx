import { ChevronRight } from 'lucide-react';
import { Fragment } from 'react';
import { StorefrontLink } from '../app/StorefrontLink';
import type { StorefrontRoute } from '../model/routes';

export interface BreadcrumbItem {
  label: string;
  to?: StorefrontRoute;
}

export function Breadcrumbs({ items }: { items: readonly BreadcrumbItem[] }) {
  return (
    <nav className="sf-breadcrumbs" aria-label="Breadcrumb">
      <ol>
        {items.map((item, index) => {
          const last = index === items.length - 1;
          return (
            <Fragment key={index}>
              {index > 0 && (
                <li className="sf-breadcrumb-separator" aria-hidden="true">
                  <ChevronRight size={14} />
                </li>
              )}
              <li>
                {last || !item.to ? (
                  <span aria-current={last ? 'page' : undefined}>{item.label}</span>
                ) : (
                  <StorefrontLink to={item.to}>{item.label}</StorefrontLink>
                )}
              </li>
            </Fragment>
          );
        })}
      </ol>
    </nav>
  );
}
