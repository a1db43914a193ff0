import { Pencil, Printer, Trash2, Truck } from 'lucide-react';
import { formatDate } from '../../../../core/dates/formatDate';
import type { ClassicProduct } from '../api/ClassicProduct';
import { SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { formatUsd } from '../../../../core/money/formatUsd';
import { StockBadge } from './StockBadge';

interface ClassicProductCardProps {
  product: ClassicProduct;
  onEdit: () => void;
  onTransit: () => void;
  onPrintSerials: () => void;
  onDelete: () => void;
}

const SHORT_DATE: Intl.DateTimeFormatOptions = { month: 'short', day: 'numeric', year: 'numeric' };

export function ClassicProductCard({ product, onEdit, onTransit, onPrintSerials, onDelete }: ClassicProductCardProps) {
  const details = [
    product.sku && (
      <span key="sku">
        SKU: <span className="font-mono">{product.sku}</span>
      </span>
    ),
    product.serial_number && <span key="model">{`Model S/N: ${product.serial_number}`}</span>,
    <span key="category">{`Category: ${product.category ?? ''}`}</span>,
    product.supplier && <span key="supplier">{`Supplier: ${product.supplier}`}</span>,
    <span key="serials">{`Store Serials: ${product.store_serial_numbers.length}`}</span>,
    product.created_at && <span key="created">{`Created: ${formatDate(product.created_at, SHORT_DATE)}`}</span>,
  ].filter(Boolean);
  return (
    <article aria-label={product.name} className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-4 shadow-sm md:flex-row md:items-center">
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <div className="flex min-w-0 items-center gap-2">
          <h3 className="truncate font-semibold text-slate-900">{product.name}</h3>
          <StockBadge quantity={product.quantity} reorderPoint={product.reorder_point} />
          {product.taxable === false && <span className="text-xs font-medium text-slate-500">Non-taxable</span>}
        </div>
        <p className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-slate-500">{details}</p>
        <p className="flex flex-wrap gap-x-4 gap-y-1 text-sm text-slate-700">
          <span>{`Available: ${product.quantity}`}</span>
          <span>{`In Transit: ${product.in_transit_quantity ?? 0}`}</span>
          <span>{`Reorder at ${product.reorder_point ?? 0}`}</span>
          <span>{`Price: ${formatUsd(product.price)}`}</span>
        </p>
      </div>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={SMALL_BUTTON} onClick={onEdit}>
          <Pencil size={14} aria-hidden="true" />
          Edit
        </button>
        <button type="button" className={SMALL_BUTTON} onClick={onTransit}>
          <Truck size={14} aria-hidden="true" />
          Transit
        </button>
        <button type="button" className={SMALL_BUTTON} onClick={onPrintSerials}>
          <Printer size={14} aria-hidden="true" />
          Print Serials
        </button>
        <button type="button" className={`${SMALL_BUTTON} text-red-600`} onClick={onDelete}>
          <Trash2 size={14} aria-hidden="true" />
          Delete
        </button>
      </div>
    </article>
  );
}
