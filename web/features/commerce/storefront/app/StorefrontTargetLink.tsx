import type { ReactNode } from 'react';
import { isExternalAddress, resolveLink, type StorefrontLinkTarget } from '../model/links';
import { sameRoute } from '../model/routes';
import { useStorefront } from './StorefrontContext';
import { StorefrontLink } from './StorefrontLink';

export interface StorefrontTargetLinkProps {
  link: StorefrontLinkTarget;
  className?: string;
  /** Mark the link as the current page when it leads to the route shown (navigation entries). */
  markCurrent?: boolean;
  children: ReactNode;
}

/** A stored link: inside the storefront a `StorefrontLink`, else an anchor; web addresses open apart, without opener. */
export function StorefrontTargetLink({ link, className, markCurrent = false, children }: StorefrontTargetLinkProps) {
  const { router } = useStorefront();
  const resolved = resolveLink(link);
  if (isExternalAddress(resolved)) {
    const apart = resolved.external ? { target: '_blank', rel: 'noopener noreferrer' } : {};
    return (
      <a className={className} href={resolved.href} {...apart}>
        {children}
      </a>
    );
  }
  const current = markCurrent && sameRoute(resolved, router.route);
  return (
    <StorefrontLink to={resolved} className={className} aria-current={current ? 'page' : undefined}>
      {children}
    </StorefrontLink>
  );
}
