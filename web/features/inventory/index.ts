// What other domains may use of inventory; everything else stays inside.

// Products lookup
export type { Product } from './model/Product';
export type { ProductsService } from './api/ProductsService';
export { createProductService } from './api/createProductService';
export { listStoreProducts } from './api/listStoreProducts';
export { formatUpdatedAt } from './model/formatUpdatedAt';

// Stock ledger
export { LocalStockLedger } from './api/LocalStockLedger';
export { legacyStockStatus } from './api/legacyStockStatus';
export { readLocalProducts } from './api/readLocalProducts';
export { writeLocalProducts } from './api/writeLocalProducts';

// Scanner
export { BarcodeScanner } from './scanner/BarcodeScanner';

// Shared by accident, to move to core
export { code128Bars } from './labels/code128Bars';
export { ImageWithFallback } from './media/ImageWithFallback';
export { useRecordActivity } from './section/useRecordActivity';
