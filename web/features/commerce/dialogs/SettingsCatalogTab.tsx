import { X } from 'lucide-react';
import { useState } from 'react';
import { CommerceAlert } from '../kit/CommerceAlert';
import { storeCurrencyFormat } from '../kit/commerceFormat';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CATALOG_FEATURED_LIMIT } from '../model/catalogConfig';
import { featuredCandidates, toggleCategory, type SettingsForm } from './settingsForm';
import type { CatalogChoices } from './useCatalogChoices';

export const SETTINGS_PRODUCT_LIST_LIMIT = 40;

interface SettingsCatalogTabProps {
  form: SettingsForm;
  catalog: CatalogChoices;
  onChange: (change: Pick<SettingsForm, 'categories' | 'featured'>) => void;
}

export function SettingsCatalogTab({ form, catalog, onChange }: SettingsCatalogTabProps) {
  const [search, setSearch] = useState('');
  const { categories, products } = catalog;
  const money = storeCurrencyFormat(form.locale, form.currency);
  const candidates = featuredCandidates(products, form.categories, search);
  const listed = candidates.slice(0, SETTINGS_PRODUCT_LIST_LIMIT);
  const full = form.featured.length >= CATALOG_FEATURED_LIMIT;
  const titleOf = (id: string) => products.find((product) => product.id === id)?.title ?? id;
  const categoryName = (id: string | null) => categories.find((category) => category.id === id)?.name ?? 'Uncategorized';
  const toggleFeatured = (id: string) =>
    onChange({ categories: form.categories, featured: form.featured.includes(id) ? form.featured.filter((entry) => entry !== id) : [...form.featured, id] });

  if (catalog.error) return <CommerceAlert tone="danger">{catalog.error}</CommerceAlert>;
  if (catalog.loading) return <p className="muted">Loading the workspace catalog…</p>;
  return (
    <div className="settings-catalog">
      <section className="modal-section">
        <div className="section-head">
          <div>
            <h3>Visible categories</h3>
            <p className="form-help">Leave every box unchecked to show the whole catalog on this storefront.</p>
          </div>
          <span className="section-count">{form.categories.length === 0 ? 'All categories' : `${form.categories.length} of ${categories.length}`}</span>
          {form.categories.length > 0 ? (
            <button type="button" className="commerce-button ghost" onClick={() => onChange({ categories: [], featured: form.featured })}>
              Show all
            </button>
          ) : null}
        </div>
        {categories.length === 0 ? (
          <p className="muted">This workspace has no product categories yet.</p>
        ) : (
          <div className="check-list" role="group" aria-label="Visible categories">
            {categories.map((category) => (
              <label key={category.id} className="check-row">
                <input type="checkbox" checked={form.categories.includes(category.id)} onChange={() => onChange(toggleCategory(form, category.id, products))} />
                <span>{category.name}</span>
                <small>
                  {category.productCount} {category.productCount === 1 ? 'product' : 'products'}
                </small>
              </label>
            ))}
          </div>
        )}
      </section>
      <section className="modal-section">
        <div className="section-head">
          <div>
            <h3>Featured products</h3>
            <p className="form-help">Pinned first on the storefront home and listings. None selected means the default order.</p>
          </div>
          <span className="section-count">
            {form.featured.length} of {CATALOG_FEATURED_LIMIT}
          </span>
        </div>
        {form.featured.length > 0 ? (
          <div className="featured-chips">
            {form.featured.map((id) => (
              <span key={id} className="featured-chip">
                {titleOf(id)}
                <button type="button" title="Remove from featured" aria-label={`Remove ${titleOf(id)} from featured`} onClick={() => toggleFeatured(id)}>
                  <X size={12} aria-hidden="true" />
                </button>
              </span>
            ))}
          </div>
        ) : null}
        <CommerceSearchField value={search} onChange={setSearch} placeholder="Search products by name or SKU" />
        {listed.length === 0 ? (
          <p className="muted">{products.length === 0 ? 'This workspace has no active products yet.' : 'No products match this search in the visible categories.'}</p>
        ) : (
          <div className="product-pick-list" role="group" aria-label="Featured products">
            {listed.map((product) => {
              const featured = form.featured.includes(product.id);
              return (
                <label key={product.id} className="product-pick">
                  <input type="checkbox" checked={featured} disabled={!featured && full} onChange={() => toggleFeatured(product.id)} />
                  {product.imageUrl ? <img src={product.imageUrl} alt="" /> : <span className="thumb-empty" aria-hidden="true" />}
                  <span>
                    <strong>{product.title}</strong>
                    <small>
                      {product.sku} · {categoryName(product.categoryId)} · {money.format(product.price)}
                    </small>
                  </span>
                </label>
              );
            })}
          </div>
        )}
        {candidates.length > SETTINGS_PRODUCT_LIST_LIMIT ? (
          <p className="form-help">
            Showing {SETTINGS_PRODUCT_LIST_LIMIT} of {candidates.length}. Refine the search to find others.
          </p>
        ) : null}
      </section>
    </div>
  );
}
