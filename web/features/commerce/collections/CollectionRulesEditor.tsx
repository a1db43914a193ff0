import { useEffect, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { useDebouncedValue } from '../app/useDebouncedValue';
import { CommerceFormField } from '../kit/CommerceFormField';
import type { CatalogCategory } from '../model/catalog';
import type { CollectionPreview, CollectionRules } from '../model/collection';
import { conditionLabel, rulesFromWire, rulesToWire } from '../model/collectionRules';
import { COLLECTION_CONDITIONS } from './collectionForm';

const PREVIEW_DELAY_MS = 350;

const toggled = (list: readonly string[], value: string) => (list.includes(value) ? list.filter((entry) => entry !== value) : [...list, value]);
const priceOf = (text: string): number | null => (text.trim() === '' ? null : Number(text));

export function CollectionRulesEditor({ siteId, rules, categories, onChange }: { siteId: string; rules: CollectionRules; categories: CatalogCategory[]; onChange: (rules: CollectionRules) => void }) {
  const { siteCollections } = useSites();
  const [brand, setBrand] = useState('');
  const [preview, setPreview] = useState<CollectionPreview>({ productCount: 0, sample: [] });
  const [counting, setCounting] = useState(true);
  // Only a change of what would be stored asks again.
  const stored = useDebouncedValue(JSON.stringify(rulesToWire(rules)), PREVIEW_DELAY_MS);

  useEffect(() => {
    let current = true;
    setCounting(true);
    siteCollections
      .preview(siteId, rulesFromWire(JSON.parse(stored)), 'featured', 6)
      .then((answer) => current && setPreview(answer), () => undefined)
      .finally(() => current && setCounting(false));
    return () => {
      current = false;
    };
  }, [siteCollections, siteId, stored]);

  const set = (change: Partial<CollectionRules>) => onChange({ ...rules, ...change });

  return (
    <div className="collection-rules">
      <div className="section-head">
        <div>
          <h3>Conditions</h3>
          <p className="form-help">All of them must hold; within a list any value counts.</p>
        </div>
      </div>
      <fieldset className="rule-group">
        <legend>Categories</legend>
        {categories.length === 0 ? (
          <p className="muted">No categories loaded.</p>
        ) : (
          <div className="check-list">
            {categories.map((category) => (
              <label key={category.id} className="check-row">
                <input type="checkbox" checked={rules.categoryIds.includes(category.id)} onChange={() => set({ categoryIds: toggled(rules.categoryIds, category.id) })} />
                <span>{category.name}</span>
                <small>{category.productCount}</small>
              </label>
            ))}
          </div>
        )}
      </fieldset>
      <fieldset className="rule-group">
        <legend>Brands</legend>
        <div className="featured-chips">
          {rules.brands.map((name) => (
            <button key={name} type="button" className="featured-chip" title="Remove" onClick={() => set({ brands: rules.brands.filter((entry) => entry !== name) })}>
              {name} ×
            </button>
          ))}
        </div>
        <input
          aria-label="Add a brand"
          placeholder="Add a brand and press Enter"
          value={brand}
          onChange={(event) => setBrand(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== 'Enter') return;
            event.preventDefault();
            const name = brand.trim();
            if (name && !rules.brands.includes(name)) set({ brands: [...rules.brands, name] });
            setBrand('');
          }}
        />
        <p className="form-help">Matched against the catalog brand, ignoring case.</p>
      </fieldset>
      <fieldset className="rule-group">
        <legend>Condition</legend>
        <div className="check-list">
          {COLLECTION_CONDITIONS.map((code) => (
            <label key={code} className="check-row">
              <input type="checkbox" checked={rules.conditions.includes(code)} onChange={() => set({ conditions: toggled(rules.conditions, code) })} />
              <span>{conditionLabel(code)}</span>
            </label>
          ))}
        </div>
      </fieldset>
      <div className="form-grid">
        <CommerceFormField label="Price from" hint="Uses this site's prices.">
          <input type="number" min={0} step={0.01} placeholder="Any" value={rules.priceMin ?? ''} onChange={(event) => set({ priceMin: priceOf(event.target.value) })} />
        </CommerceFormField>
        <CommerceFormField label="Price up to">
          <input type="number" min={0} step={0.01} placeholder="Any" value={rules.priceMax ?? ''} onChange={(event) => set({ priceMax: priceOf(event.target.value) })} />
        </CommerceFormField>
      </div>
      <fieldset className="rule-group">
        <legend>Also</legend>
        <label className="check-row">
          <input type="checkbox" checked={rules.inStockOnly} onChange={() => set({ inStockOnly: !rules.inStockOnly })} />
          <span>Only products in stock</span>
        </label>
        <label className="check-row">
          <input type="checkbox" checked={rules.featuredOnly} onChange={() => set({ featuredOnly: !rules.featuredOnly })} />
          <span>Only featured products</span>
        </label>
      </fieldset>
      <div className="rules-preview" aria-live="polite">
        <strong>{counting ? 'Counting…' : `${preview.productCount} ${preview.productCount === 1 ? 'product match' : 'products match'}`}</strong>
        <div className="preview-sample">
          {preview.sample.map((product) => (
            <span key={product.id} className="preview-item" title={product.title}>
              {product.imageUrl ? <img src={product.imageUrl} alt="" loading="lazy" /> : <span className="thumb-empty" aria-hidden="true" />}
              <small>{product.title}</small>
            </span>
          ))}
        </div>
      </div>
    </div>
  );
}
