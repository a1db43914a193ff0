import { useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalFrame } from '../kit/CommerceModalFrame';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import { CommerceSegmented } from '../kit/CommerceSegmented';
import { CommerceSelect } from '../kit/CommerceSelect';
import type { CatalogCategory } from '../model/catalog';
import { COLLECTION_PRODUCT_LIMIT, COLLECTION_SORT_LABELS, RULE_SORT_KEYS, type CollectionKind, type CollectionSort, type SiteCollection } from '../model/collection';
import { slugifyCollectionTitle } from '../model/collectionRules';
import { entityErrorMessage } from '../model/SiteServiceError';
import { addressOf, collectionInputOf, formProblem, toCollectionForm, withKind, type CollectionForm } from './collectionForm';
import { CollectionProductPicker } from './CollectionProductPicker';
import { CollectionRulesEditor } from './CollectionRulesEditor';
import { DialogError } from '../dialogs/DialogError';

interface CollectionEditorProps {
  siteId: string;
  collection?: SiteCollection;
  categories: CatalogCategory[];
  onClose: () => void;
  onSaved: () => void;
}

export function CollectionEditor({ siteId, collection, categories, onClose, onSaved }: CollectionEditorProps) {
  const { siteCollections } = useSites();
  const [form, setForm] = useState<CollectionForm>(() => toCollectionForm(collection));
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const set = (change: Partial<CollectionForm>) => setForm((current) => ({ ...current, ...change }));
  const problem = formProblem(form);
  const address = addressOf(form);
  const sorts: CollectionSort[] = form.kind === 'manual' ? ['manual', ...RULE_SORT_KEYS] : [...RULE_SORT_KEYS];

  const submit = async () => {
    if (problem || !form.title.trim() || saving) return;
    setSaving(true);
    setError(null);
    try {
      const input = collectionInputOf(form);
      if (collection) await siteCollections.update(siteId, collection.id, { ...input, rowVersion: collection.rowVersion });
      else await siteCollections.create(siteId, input);
      onSaved();
    } catch (failure) {
      setError(entityErrorMessage(failure));
      setSaving(false);
    }
  };

  return (
    <CommerceModalFrame onClose={onClose} wide>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <CommerceModalHeader
          eyebrow={collection ? 'Edit collection' : 'New collection'}
          title={form.title.trim() || 'Untitled collection'}
          onClose={onClose}
          extra={<CommerceBadge tone={form.published ? 'green' : 'slate'}>{form.published ? 'Published' : 'Hidden'}</CommerceBadge>}
        />
        <div className="modal-body">
          <DialogError error={error} onDismiss={() => setError(null)} />
          <div className="form-grid">
            <CommerceFormField label="Title">
              <input autoFocus maxLength={80} placeholder="Workshop essentials" value={form.title} onChange={(event) => set({ title: event.target.value })} />
            </CommerceFormField>
            <CommerceFormField label="Address" hint={`Shoppers reach it at /collections/${address || '…'}`}>
              <input
                maxLength={63}
                placeholder={slugifyCollectionTitle(form.title) || 'workshop-essentials'}
                value={form.slug}
                onChange={(event) => set({ slug: slugifyCollectionTitle(event.target.value) })}
              />
            </CommerceFormField>
            <CommerceFormField label="Description" hint="Shown under the title on the collection page." wide>
              <textarea rows={2} maxLength={2000} value={form.description} onChange={(event) => set({ description: event.target.value })} />
            </CommerceFormField>
            <CommerceFormField label="Image URL" hint="Optional hero image for the collection page and its card." wide>
              <input maxLength={1000} placeholder="https://…" value={form.imageUrl} onChange={(event) => set({ imageUrl: event.target.value })} />
            </CommerceFormField>
          </div>
          <section className="modal-section">
            <h3>How products get in</h3>
            <CommerceSegmented<CollectionKind>
              label="How products get in"
              value={form.kind}
              onChange={(kind) => setForm((current) => withKind(current, kind))}
              options={[
                { value: 'manual', label: 'I pick them' },
                { value: 'rules', label: 'By rules' },
              ]}
            />
            <p className="form-help">
              {form.kind === 'manual'
                ? 'A fixed list in the order you set. Products you later hide drop out on their own.'
                : 'Conditions checked against the catalog on every visit, so new matching products join automatically.'}
            </p>
          </section>
          {form.kind === 'manual' ? (
            <CollectionProductPicker siteId={siteId} productIds={form.productIds} onChange={(productIds) => set({ productIds })} />
          ) : (
            <CollectionRulesEditor siteId={siteId} rules={form.rules} categories={categories} onChange={(rules) => set({ rules })} />
          )}
          <div className="form-grid">
            <CommerceFormField label="Order">
              <CommerceSelect value={form.sort} onChange={(sort) => set({ sort: sort as CollectionSort })} options={sorts.map((sort) => ({ value: sort, label: COLLECTION_SORT_LABELS[sort] }))} />
            </CommerceFormField>
            <CommerceFormField label="Show at most" hint="Leave empty for no limit.">
              <input
                type="number"
                min={1}
                max={COLLECTION_PRODUCT_LIMIT}
                placeholder="No limit"
                value={form.maxProducts ?? ''}
                onChange={(event) => set({ maxProducts: event.target.value.trim() === '' ? null : Number(event.target.value) })}
              />
            </CommerceFormField>
          </div>
          <section className="modal-section">
            <h3>Visibility</h3>
            <CommerceSegmented
              label="Visibility"
              value={form.published ? 'published' : 'hidden'}
              onChange={(value) => set({ published: value === 'published' })}
              options={[
                { value: 'published', label: 'Published' },
                { value: 'hidden', label: 'Hidden' },
              ]}
            />
          </section>
          {problem ? <CommerceAlert tone="warning">{problem}</CommerceAlert> : null}
        </div>
        <CommerceFormFooter onClose={onClose} submitLabel={collection ? 'Save collection' : 'Create collection'} busy={saving} disabled={Boolean(problem) || !form.title.trim()} />
      </form>
    </CommerceModalFrame>
  );
}
