// What other domains may use of inventory; everything else stays inside.

// Products lookup
export type { Product } from './model/Product';
export type { ProductCategory } from './model/ProductCategory';
export type { ProductSummary } from './model/ProductSummary';
export { MAX_SKU_FILTER } from './model/productLimits';
export type { ProductsService } from './api/ProductsService';
export { createProductService } from './api/createProductService';
export { listStoreProducts } from './api/listStoreProducts';
export { CATALOGUE_LIST, useStoreCatalogue } from './catalogue/useStoreCatalogue';
export { formatUpdatedAt } from './model/formatUpdatedAt';
export { inventoryTotals } from './model/inventoryTotals';

// Stock ledger
export { LocalStockLedger } from './api/LocalStockLedger';

// Demo stock as other domains read it
export { readLocalProducts } from './api/readLocalProducts';

// Older screens' products
export type { ClassicProduct } from './classic/api/ClassicProduct';

// Scanner
export { BarcodeScanner } from './scanner/BarcodeScanner';
