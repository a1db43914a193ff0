import { CommerceFormField } from '../../../kit/CommerceFormField';
import { CommerceSelect } from '../../../kit/CommerceSelect';
import type { FeaturedProductsSection, FeaturedProductsSource } from '../../../storefront/model/sections';
import { DesignNumberInput } from '../../controls/DesignNumberInput';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { CategorySelect } from '../CategorySelect';
import { choiceOptions } from '../choiceOptions';
import { optionalText, type SectionFormProps } from './sectionForm';

const MAX_PRODUCTS = 24;

const SOURCE_OPTIONS: readonly { value: FeaturedProductsSource; label: string }[] = [
  { value: 'featured', label: 'Featured picks' },
  { value: 'newest', label: 'Newest' },
  { value: 'category', label: 'One category' },
  { value: 'collection', label: 'A collection' },
];

/** Another source keeps only the target it uses itself. */
export function withProductSource(section: FeaturedProductsSection, source: FeaturedProductsSource): FeaturedProductsSection {
  return {
    ...section,
    source,
    category_id: source === 'category' ? section.category_id : null,
    collection_slug: source === 'collection' ? section.collection_slug : null,
  };
}

export function ProductsForm({ section, onChange, categories, collections }: SectionFormProps<'featured_products'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  const collectionChoices = collections.map((collection) => ({ value: collection.slug, label: `${collection.title} (${collection.productCount})` }));
  return (
    <>
      <div className="form-grid">
        <CommerceFormField label="Title">
          <DesignTextInput
            maxLength={DESIGN_LIMITS.shortTitle}
            placeholder={section.source === 'newest' ? 'New arrivals' : 'Featured products'}
            value={section.title ?? ''}
            onChange={(text) => set({ title: optionalText(text) })}
          />
        </CommerceFormField>
        <CommerceFormField label="Show up to">
          <DesignNumberInput min={1} max={MAX_PRODUCTS} value={section.limit} onChange={(limit) => set({ limit })} />
        </CommerceFormField>
      </div>
      <CommerceFormField label="Source" hint="Featured picks are the products pinned in the site's Catalog settings (or flagged featured).">
        <CommerceSelect value={section.source} onChange={(source) => onChange(withProductSource(section, source as FeaturedProductsSource))} options={SOURCE_OPTIONS} />
      </CommerceFormField>
      {section.source === 'category' ? (
        <CommerceFormField label="Category">
          <CategorySelect value={section.category_id} categories={categories} onChange={(id) => set({ category_id: optionalText(id) })} />
        </CommerceFormField>
      ) : null}
      {section.source === 'collection' ? (
        <CommerceFormField label="Collection" hint={collections.length ? "The collection's own order is kept." : 'This site has no collections yet — create one under Storefronts › Collections.'}>
          <CommerceSelect
            value={section.collection_slug ?? ''}
            onChange={(slug) => set({ collection_slug: optionalText(slug) })}
            options={choiceOptions('Choose a collection…', collectionChoices, section.collection_slug, (slug) => `Missing collection: ${slug}`)}
          />
        </CommerceFormField>
      ) : null}
    </>
  );
}
