import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { sameRoute } from '../model/routes';
import { NavEntry } from './NavEntry';

const SKELETON_BARS = 4;

/** The site's header entries, or else one entry per category (skeleton bars while they load). */
export function MainNavigation() {
  const { navigation, categories, categoriesLoading, router } = useStorefront();
  const entries = navigation.header;
  return (
    <nav className="sf-nav" aria-label="Main">
      <ul className="sf-container sf-nav-list">
        {entries.length > 0
          ? entries.map((item, index) => (
              <li key={index}>
                <NavEntry item={item} className="sf-nav-link" />
              </li>
            ))
          : categoriesLoading && categories.length === 0
            ? Array.from({ length: SKELETON_BARS }, (_, index) => (
                <li key={index} aria-hidden>
                  <span className="sf-skeleton sf-nav-skeleton" />
                </li>
              ))
            : categories.map((category) => {
                const to = { name: 'category', id: category.id } as const;
                return (
                  <li key={category.id}>
                    <StorefrontLink to={to} className="sf-nav-link" aria-current={sameRoute(to, router.route) ? 'page' : undefined}>
                      {category.name}
                    </StorefrontLink>
                  </li>
                );
              })}
      </ul>
    </nav>
  );
}
