import { useStorefront } from '../app/StorefrontContext';
import type { FeaturedCollectionsSection as FeaturedCollectionsFields } from '../model/sections';
import { CategoryCard } from '../views/CategoryCard';
import { SectionHeading } from '../views/SectionHeading';

const SKELETON_TILES = 4;

/** Category tiles, in the order of the category list whatever order the section names them in. */
export function FeaturedCollectionsSection({ section }: { section: FeaturedCollectionsFields }) {
  const { categories, categoriesLoading } = useStorefront();
  const wanted = new Set(section.category_ids);
  const shown = (wanted.size ? categories.filter((category) => wanted.has(category.id)) : categories).slice(0, Math.max(0, section.limit));
  const waiting = categoriesLoading && categories.length === 0;
  if (!waiting && shown.length === 0) return null;
  return (
    <section className="sf-section sf-featured-collections">
      <SectionHeading eyebrow="Browse" title={section.title || 'Shop by category'} />
      <div className="sf-category-grid" aria-busy={waiting || undefined}>
        {waiting
          ? Array.from({ length: SKELETON_TILES }, (_, index) => <span key={index} className="sf-skeleton sf-category-skeleton" />)
          : shown.map((category) => <CategoryCard key={category.id} category={category} />)}
      </div>
    </section>
  );
}
