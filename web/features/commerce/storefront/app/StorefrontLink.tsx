import type { AnchorHTMLAttributes, MouseEvent } from 'react';
import type { StorefrontRoute } from '../model/routes';
import { useStorefront } from './StorefrontContext';

export interface StorefrontLinkProps extends Omit<AnchorHTMLAttributes<HTMLAnchorElement>, 'href'> {
  to: StorefrontRoute;
}

// Clicks with a modifier or another button stay the browser's: a new tab, a saved link.
const takesOver = (event: MouseEvent<HTMLAnchorElement>) =>
  !event.defaultPrevented && event.button === 0 && !event.metaKey && !event.ctrlKey && !event.shiftKey && !event.altKey;

/** An in-app link: a real address to open or copy, followed inside the storefront on a plain click. */
export function StorefrontLink({ to, onClick, children, ...anchor }: StorefrontLinkProps) {
  const { router } = useStorefront();
  const follow = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    if (!takesOver(event)) return;
    event.preventDefault();
    router.navigate(to);
  };
  return (
    <a {...anchor} href={router.href(to)} onClick={follow}>
      {children}
    </a>
  );
}
