import { ImageOff, Loader2, RotateCcw } from 'lucide-react';
import { CommerceBadge } from '../kit/CommerceBadge';
import type { SiteProduct } from '../model/catalog';
import { discountPercent, publishStateText } from '../model/sitePricing';
import { AVAILABILITY_DISPLAY } from '../model/stockDisplay';
import { PriceCell } from './PriceCell';

interface SiteCatalogTableProps {
  products: SiteProduct[];
  selection: ReadonlySet<string>;
  busy: ReadonlySet<string>;
  money: (value: number) => string;
  onSelectionChange: (selection: Set<string>) => void;
  onTogglePublished: (product: SiteProduct) => void;
  onPrice: (product: SiteProduct, field: 'priceOverride' | 'compareAtPrice', value: number | null) => void;
  onReset: (product: SiteProduct) => void;
  onPriceError: (message: string) => void;
}

export function SiteCatalogTable({ products, selection, busy, money, onSelectionChange, onTogglePublished, onPrice, onReset, onPriceError }: SiteCatalogTableProps) {
  const allSelected = products.length > 0 && products.every((product) => selection.has(product.id));
  const toggle = (id: string) => {
    const next = new Set(selection);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    onSelectionChange(next);
  };
  return (
    <div className="catalog-table-wrap">
      <table className="catalog-table">
        <thead>
          <tr>
            <th>
              <input
                type="checkbox"
                aria-label="Select every product on this page"
                checked={allSelected}
                onChange={() => onSelectionChange(allSelected ? new Set() : new Set(products.map((product) => product.id)))}
              />
            </th>
            <th>Product</th>
            <th>Category</th>
            <th>Stock</th>
            <th>Inventory price</th>
            <th>Site price</th>
            <th>Compare at</th>
            <th>On this site</th>
            <th aria-label="Actions" />
          </tr>
        </thead>
        <tbody>
          {products.map((product) => {
            const rowBusy = busy.has(product.id);
            const availability = AVAILABILITY_DISPLAY[product.availability];
            const discount = discountPercent(product);
            const classes = [!product.published && 'unpublished', rowBusy && 'busy'].filter(Boolean).join(' ') || undefined;
            return (
              <tr key={product.id} className={classes} aria-busy={rowBusy || undefined}>
                <td>
                  <input type="checkbox" aria-label={`Select ${product.title}`} checked={selection.has(product.id)} onChange={() => toggle(product.id)} />
                </td>
                <td>
                  <div className="catalog-product">
                    {product.imageUrl ? <img src={product.imageUrl} alt="" loading="lazy" /> : <span className="thumb-empty"><ImageOff size={14} aria-hidden="true" /></span>}
                    <span>
                      <strong>{product.title}</strong>
                      <small>{product.sku}</small>
                    </span>
                  </div>
                </td>
                <td>{product.categoryName ?? 'Uncategorized'}</td>
                <td>
                  <CommerceBadge tone={availability.tone}>
                    {availability.label} · {product.quantity}
                  </CommerceBadge>
                </td>
                <td>{money(product.basePrice)}</td>
                <td>
                  <PriceCell product={product} field="priceOverride" placeholder={product.basePrice.toFixed(2)} disabled={rowBusy} commit={(value) => onPrice(product, 'priceOverride', value)} error={onPriceError} />
                  {product.priceOverride !== null ? <small className="price-flag">Site price</small> : null}
                </td>
                <td>
                  <PriceCell product={product} field="compareAtPrice" placeholder="—" disabled={rowBusy} commit={(value) => onPrice(product, 'compareAtPrice', value)} error={onPriceError} />
                  {discount !== null ? <small className="price-flag">-{discount}%</small> : null}
                </td>
                <td>
                  <button type="button" className={product.published ? 'publish-toggle on' : 'publish-toggle'} aria-pressed={product.published} title={publishStateText(product)} disabled={rowBusy} onClick={() => onTogglePublished(product)}>
                    {product.published ? 'Published' : 'Hidden'}
                    {product.publishedOverride !== null ? <span className="explicit-mark" title="Explicit decision" /> : null}
                  </button>
                </td>
                <td>
                  {rowBusy ? <Loader2 className="spin" size={16} aria-label="Saving" /> : null}
                  {product.rowVersion !== null ? (
                    <button type="button" className="icon-button" aria-label={`Reset ${product.title} to its category rule and Inventory price`} title="Reset to the category rule and Inventory price" disabled={rowBusy} onClick={() => onReset(product)}>
                      <RotateCcw size={15} aria-hidden="true" />
                    </button>
                  ) : null}
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
