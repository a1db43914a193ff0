import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { descriptionFromSales } from './descriptionFromSales';
import { imageUrlsOf } from './imageUrlsOf';
import { parseMoney } from './parseMoney';
import type { Product } from './Product';
import type { ProductCondition } from './productConditions';
import type { ProductDto } from './ProductDto';
import { STOCK_STATUS_FROM_WIRE, type WireStockStatus } from './StockStatus';
import { stockStatusOf } from './stockStatusOf';

const present = <T>(value: T | null | undefined): T | undefined => (value === null ? undefined : value);

function stockMap(dto: ProductDto): Record<string, number> {
  const stock: Record<string, number> = {};
  for (const entry of dto.stock_by_location ?? []) {
    if (entry?.location_id) stock[entry.location_id] = entry.quantity ?? 0;
  }
  return stock;
}

/**
 * A product as the suite reads it; with an API location the quantity and bin are that location's.
 * Not yet normalised: services pass the result through `normalizeProduct`.
 */
export function productFromDto(dto: ProductDto, apiLocationId?: string): Product {
  const entries = dto.stock_by_location;
  const here = apiLocationId && Array.isArray(entries) ? entries.find((entry) => entry?.location_id === apiLocationId) : undefined;
  const quantity = apiLocationId && Array.isArray(entries) ? (here?.quantity ?? 0) : (dto.quantity ?? 0);
  const bin = apiLocationId ? here?.bin_location : dto.bin_location;
  const wireStatus = dto.stock_status as WireStockStatus | null | undefined;
  const name = dto.name ?? '';
  return {
    id: present(dto.id),
    rowVersion: present(dto.row_version),
    sku: dto.sku ?? '',
    serialNumber: present(dto.vendor_serial_number),
    modelNumber: present(dto.model_number),
    brand: present(dto.brand),
    name,
    description: descriptionFromSales(dto.sales_description, name),
    category: dto.category_name || 'Uncategorized',
    categoryId: present(dto.category_id),
    supplier: present(dto.supplier),
    color: present(dto.color),
    quantity,
    totalQuantity: present(dto.quantity),
    stockByLocation: stockMap(dto),
    reorderPoint: present(dto.reorder_point),
    location: bin ?? '',
    status: (wireStatus && STOCK_STATUS_FROM_WIRE[wireStatus]) || stockStatusOf(quantity, dto.reorder_point ?? undefined),
    updatedAt: dto.updated_at ? normalizeUtcTimestamp(dto.updated_at) : '',
    imageUrl: present(dto.image_url),
    imageUrls: imageUrlsOf(dto),
    barcode: present(dto.upc),
    unitPrice: parseMoney(dto.price),
    cost: parseMoney(dto.cost),
    // The service sends one of the five conditions; it is passed on as sent.
    condition: present(dto.condition) as ProductCondition | undefined,
    taxable: dto.taxable ?? true,
  };
}
