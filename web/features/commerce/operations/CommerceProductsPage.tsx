import { RefreshCw, Plus } from 'lucide-react';
import { useState } from 'react';
import { useCommerceStore } from '../app/CommerceStore';
import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import { CommerceFilterBar } from '../kit/CommerceFilterBar';
import { CommercePageHeading } from '../kit/CommercePageHeading';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { CommerceSelect } from '../kit/CommerceSelect';
import { usd } from './operationsFormat';
import { CommerceClearFilters } from '../kit/CommerceClearFilters';

export const LOW_UNITS = 5;
type StoreId = keyof CommerceDemoProduct['stock'];

export function CommerceProductCard({ product, stock, onDetails }: { product: CommerceDemoProduct; stock: number; onDetails: () => void }) {
  return (
    <article className="product-card" aria-label={product.title}>
      <div className="product-image">
        <img src={product.image} alt={product.title} loading="lazy" />
        <span className="product-category">{product.category}</span>
      </div>
      <small className="muted">{product.id}</small>
      <strong>{product.title}</strong>
      <p className="muted">{product.specification}</p>
      <div className="product-foot">
        <strong>{usd(product.price)}</strong>
        <span className={stock < LOW_UNITS ? 'stock-line low' : 'stock-line'}>{stock} in stock</span>
      </div>
      <button type="button" className="commerce-button secondary" onClick={onDetails}>
        View product
      </button>
    </article>
  );
}

const SORTS = ['Featured', 'Price: Low to High', 'Price: High to Low', 'Stock Level'];

export function CommerceProductsPage({ products, onSync, onNew, onDetails }: { products: readonly CommerceDemoProduct[]; onSync: () => void; onNew: () => void; onDetails: (product: CommerceDemoProduct) => void }) {
  const { currentStore } = useCommerceStore();
  const storeId = currentStore.id as StoreId;
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('All Categories');
  const [sort, setSort] = useState('Featured');
  const categories = [...new Set(products.map((product) => product.category))];
  const words = search.trim().toLowerCase();
  const sorters: Record<string, (a: CommerceDemoProduct, b: CommerceDemoProduct) => number> = {
    'Price: Low to High': (a, b) => a.price - b.price,
    'Price: High to Low': (a, b) => b.price - a.price,
    'Stock Level': (a, b) => a.stock[storeId] - b.stock[storeId],
  };
  const shown = products
    .filter((product) => !words || `${product.title} ${product.category} ${product.specification}`.toLowerCase().includes(words))
    .filter((product) => category === 'All Categories' || product.category === category);
  const sorted = sorters[sort] ? [...shown].sort(sorters[sort]) : shown;
  return (
    <div className="commerce-products">
      <CommercePageHeading
        eyebrow="Catalog"
        title="Products"
        description={`Manage the live catalog and connected stock for ${currentStore.name}.`}
        actions={
          <>
            <button type="button" className="commerce-button secondary" onClick={onSync}>
              <RefreshCw size={15} aria-hidden="true" /> Sync Inventory
            </button>
            <button type="button" className="commerce-button primary" onClick={onNew}>
              <Plus size={15} aria-hidden="true" /> New Product
            </button>
          </>
        }
      />
      <CommerceFilterBar>
        <CommerceSearchField value={search} onChange={setSearch} placeholder="Search title, category or specification" />
        <CommerceSelect label="Category" value={category} onChange={setCategory} options={['All Categories', ...categories]} />
        <CommerceSelect label="Sort" value={sort} onChange={setSort} options={SORTS} />
        <CommerceClearFilters
          onClear={() => {
            setSearch('');
            setCategory('All Categories');
            setSort('Featured');
          }}
        />
        <span className="result-count">{sorted.length} products</span>
      </CommerceFilterBar>
      <div className="product-grid">
        {sorted.map((product) => (
          <CommerceProductCard key={product.id} product={product} stock={product.stock[storeId]} onDetails={() => onDetails(product)} />
        ))}
      </div>
    </div>
  );
}
