import { CommerceFormField } from '../../../kit/CommerceFormField';
import { DesignCheckbox } from '../../controls/DesignCheckbox';
import { DesignControl } from '../../controls/DesignControl';
import { DesignNumberInput } from '../../controls/DesignNumberInput';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { optionalText, type SectionFormProps } from './sectionForm';

/** The hand-picked list with one category checked or unchecked; a pick beyond the limit is not taken. */
export function togglePickedCategory(picked: readonly string[], id: string, checked: boolean): string[] {
  if (!checked) return picked.filter((entry) => entry !== id);
  if (picked.includes(id) || picked.length >= DESIGN_LIMITS.collections) return [...picked];
  return [...picked, id];
}

export function CollectionsForm({ section, onChange, categories }: SectionFormProps<'featured_collections'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  const picked = section.category_ids;
  return (
    <>
      <div className="form-grid">
        <CommerceFormField label="Title">
          <DesignTextInput maxLength={DESIGN_LIMITS.shortTitle} placeholder="Shop by category" value={section.title ?? ''} onChange={(text) => set({ title: optionalText(text) })} />
        </CommerceFormField>
        <CommerceFormField label="Show up to">
          <DesignNumberInput min={1} max={DESIGN_LIMITS.collections} value={section.limit} onChange={(limit) => set({ limit })} />
        </CommerceFormField>
      </div>
      <DesignControl
        label={picked.length ? `Categories · ${picked.length} selected` : 'Categories · all visible ones'}
        hint="Pick specific categories, or leave all unchecked to show every category the site exposes."
      >
        {categories.length ? (
          <div className="check-list">
            {categories.map((category) => (
              <DesignCheckbox
                key={category.id}
                label={category.name}
                note={category.productCount}
                checked={picked.includes(category.id)}
                onChange={(checked) => set({ category_ids: togglePickedCategory(picked, category.id, checked) })}
              />
            ))}
          </div>
        ) : (
          <p className="muted">No categories loaded from the catalog yet.</p>
        )}
      </DesignControl>
    </>
  );
}
