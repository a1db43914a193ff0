import type { Product } from '../model/Product';

const distinct = (values: Array<string | undefined>) => [...new Set(values.filter((value): value is string => Boolean(value?.trim())))];

/** What the drawer offers from the rows of the current page: never a full list. */
export function drawerSuggestions(items: readonly Product[], editSku: string | null) {
  return {
    productNameSuggestions: distinct(items.map((item) => item.name)),
    brandSuggestions: distinct(items.map((item) => item.brand)),
    supplierSuggestions: distinct(items.map((item) => item.supplier)),
    knownLocations: distinct(items.map((item) => item.location)),
    existingSkus: items.map((item) => item.sku).filter((sku) => sku !== editSku),
  };
}
