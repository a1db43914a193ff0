import { StorefrontTargetLink } from '../app/StorefrontTargetLink';
import type { NavItem } from '../model/links';

/** One navigation entry; it shows as current while its page, category or home is shown. */
export function NavEntry({ item, className }: { item: NavItem; className?: string }) {
  return (
    <StorefrontTargetLink link={item.link} className={className} markCurrent>
      {item.label}
    </StorefrontTargetLink>
  );
}
