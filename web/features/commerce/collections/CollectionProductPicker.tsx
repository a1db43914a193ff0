import { ArrowDown, ArrowUp, GripVertical, Plus, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { useDebouncedValue } from '../app/useDebouncedValue';
import { CommerceSearchField } from '../kit/CommerceSearchField';
import { DesignIconButton } from '../kit/DesignIconButton';
import type { SiteProduct } from '../model/catalog';
import { COLLECTION_PRODUCT_LIMIT } from '../model/collection';
import { moveItem } from '../model/moveItem';

const SEARCH_DELAY_MS = 250;

function Thumb({ url }: { url: string | null }) {
  return url ? <img src={url} alt="" loading="lazy" /> : <span className="thumb-empty" aria-hidden="true" />;
}

export function CollectionProductPicker({ siteId, productIds, onChange }: { siteId: string; productIds: string[]; onChange: (ids: string[]) => void }) {
  const { siteCatalog } = useSites();
  const [known, setKnown] = useState<Map<string, SiteProduct>>(new Map());
  const [search, setSearch] = useState('');
  const applied = useDebouncedValue(search, SEARCH_DELAY_MS);
  const [results, setResults] = useState<SiteProduct[]>([]);
  const [searching, setSearching] = useState(true);

  useEffect(() => {
    if (productIds.length === 0) return;
    let open = true;
    siteCatalog.list(siteId, { pageSize: 200 }).then(
      (page) => open && setKnown((current) => new Map([...current, ...page.items.filter((product) => productIds.includes(product.id)).map((product) => [product.id, product] as const)])),
      () => undefined,
    );
    return () => {
      open = false;
    };
    // The picked products are read once a site; later picks are remembered as they are added.
  }, [siteCatalog, siteId]);

  useEffect(() => {
    let current = true;
    setSearching(true);
    siteCatalog.list(siteId, { q: applied.trim() || undefined, pageSize: 12, sort: 'name' }).then(
      (page) => current && setResults(page.items),
      () => undefined,
    ).finally(() => current && setSearching(false));
    return () => {
      current = false;
    };
  }, [siteCatalog, siteId, applied]);

  const add = (product: SiteProduct) => {
    if (productIds.includes(product.id) || productIds.length >= COLLECTION_PRODUCT_LIMIT) return;
    setKnown((current) => new Map(current).set(product.id, product));
    onChange([...productIds, product.id]);
  };
  const offered = results.filter((product) => !productIds.includes(product.id));

  return (
    <div className="collection-picker">
      <div className="section-head">
        <h3>Products · {productIds.length}</h3>
      </div>
      {productIds.length === 0 ? (
        <p className="muted">Nothing picked yet. Search below and add products.</p>
      ) : (
        <ol className="picked-list">
          {productIds.map((id, index) => {
            const product = known.get(id);
            return (
              <li key={id}>
                <GripVertical size={14} aria-hidden="true" className="muted" />
                <Thumb url={product?.imageUrl ?? null} />
                <span className="picked-text">
                  <strong>{product?.title ?? id}</strong>
                  <small>{product?.sku ?? ''}</small>
                </span>
                <DesignIconButton label="Move up" icon={<ArrowUp size={14} />} disabled={index === 0} onClick={() => onChange([...moveItem(productIds, index, index - 1)])} />
                <DesignIconButton label="Move down" icon={<ArrowDown size={14} />} disabled={index === productIds.length - 1} onClick={() => onChange([...moveItem(productIds, index, index + 1)])} />
                <DesignIconButton label="Remove" icon={<X size={14} />} danger onClick={() => onChange(productIds.filter((picked) => picked !== id))} />
              </li>
            );
          })}
        </ol>
      )}
      <CommerceSearchField value={search} onChange={setSearch} placeholder="Search the catalog…" />
      {searching ? (
        <p className="muted">Searching…</p>
      ) : results.length === 0 ? (
        <p className="muted">No product matches that search.</p>
      ) : (
        <div className="picker-results">
          {offered.map((product) => (
            <button key={product.id} type="button" className="picker-result" onClick={() => add(product)}>
              <Thumb url={product.imageUrl} />
              <span>
                <strong>{product.title}</strong>
                <small>
                  {product.sku} · {product.published ? 'Published' : 'Hidden'}
                </small>
              </span>
              <Plus size={14} aria-hidden="true" />
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
