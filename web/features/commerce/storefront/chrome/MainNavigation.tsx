import type { ReactNode } from 'react';
import { useStorefront } from '../app/StorefrontContext';
import { SkeletonBar } from '../views/SkeletonBar';
import { CategoryLink } from './CategoryLink';
import { NavEntry } from './NavEntry';

const SKELETON_BARS = 4;

/** The site's header entries, or else one entry per category (skeleton bars while they load). */
export function MainNavigation() {
  const { navigation, categories, categoriesLoading } = useStorefront();
  let items: ReactNode[];
  if (navigation.header.length > 0) {
    items = navigation.header.map((item, index) => (
      <li key={index}>
        <NavEntry item={item} className="sf-nav-link" />
      </li>
    ));
  } else if (categoriesLoading && categories.length === 0) {
    items = Array.from({ length: SKELETON_BARS }, (_, index) => (
      <li key={index} aria-hidden>
        <SkeletonBar className="sf-nav-skeleton" />
      </li>
    ));
  } else {
    items = categories.map((category) => (
      <li key={category.id}>
        <CategoryLink category={category} className="sf-nav-link">
          {category.name}
        </CategoryLink>
      </li>
    ));
  }
  return (
    <nav className="sf-nav" aria-label="Main">
      <ul className="sf-container sf-nav-list">{items}</ul>
    </nav>
  );
}
