import { CommerceFormField } from '../../kit/CommerceFormField';
import { CommerceSelect } from '../../kit/CommerceSelect';
import type { CatalogCategory } from '../../model/catalog';
import type { StorefrontLinkTarget, StorefrontLinkType } from '../../storefront/model/links';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { DesignTextInput } from '../controls/DesignTextInput';
import { defaultLink, LINK_TYPE_OPTIONS } from '../model/designOperations';
import { DESIGN_LIMITS } from '../model/designLimits';
import type { DesignCollection } from '../model/editableDesign';
import { choiceOptions } from './choiceOptions';

export interface LinkChoices {
  pages: readonly StorefrontContentPage[];
  categories: readonly CatalogCategory[];
  collections: readonly DesignCollection[];
}

function TargetField({ link, onTarget, pages, categories, collections }: { link: StorefrontLinkTarget; onTarget: (target: string) => void } & LinkChoices) {
  const target = link.target ?? '';
  switch (link.type) {
    case 'page': {
      const choices = pages.filter((page) => page.kind === 'standard').map((page) => ({ value: page.slug, label: `${page.title.trim() || 'Untitled'} · /${page.slug}` }));
      return (
        <CommerceFormField label="Page">
          <CommerceSelect label="Page" value={target} onChange={onTarget} options={choiceOptions('Choose a page…', choices, target, (slug) => `Missing page: /${slug}`)} />
        </CommerceFormField>
      );
    }
    case 'category':
      return categories.length ? (
        <CommerceFormField label="Category">
          <CommerceSelect
            label="Category"
            value={target}
            onChange={onTarget}
            options={choiceOptions('Choose a category…', categories.map((category) => ({ value: category.id, label: category.name })), target, (id) => `Unknown category (${id})`)}
          />
        </CommerceFormField>
      ) : (
        <CommerceFormField label="Category id">
          <DesignTextInput value={target} onChange={onTarget} />
        </CommerceFormField>
      );
    case 'collection': {
      const choices = collections.map((collection) => ({ value: collection.slug, label: `${collection.title} (${collection.productCount})` }));
      return (
        <CommerceFormField label="Collection">
          <CommerceSelect label="Collection" value={target} onChange={onTarget} options={choiceOptions('Choose a collection…', choices, target, (slug) => `Missing collection: ${slug}`)} />
        </CommerceFormField>
      );
    }
    case 'search':
      return (
        <CommerceFormField label="Search query (optional)">
          <DesignTextInput label="Search query" value={target} onChange={onTarget} />
        </CommerceFormField>
      );
    case 'url':
      return (
        <CommerceFormField label="URL">
          <DesignTextInput type="url" label="URL" placeholder="https://…" value={target} onChange={onTarget} maxLength={DESIGN_LIMITS.url} />
        </CommerceFormField>
      );
    case 'home':
      return null;
  }
}

/** Where a button or menu item leads: its type, then the target that type needs. */
export function LinkEditor({ link, onChange, ...choices }: { link: StorefrontLinkTarget; onChange: (link: StorefrontLinkTarget) => void } & LinkChoices) {
  return (
    <div className="dz-link-editor">
      <CommerceFormField label="Link type">
        <CommerceSelect label="Link type" value={link.type} onChange={(type) => onChange(defaultLink(type as StorefrontLinkType))} options={LINK_TYPE_OPTIONS} />
      </CommerceFormField>
      <TargetField link={link} onTarget={(target) => onChange({ ...link, target })} {...choices} />
    </div>
  );
}
