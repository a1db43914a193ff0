import type { Product } from '../model/Product';
import type { ProductCategory } from '../model/ProductCategory';
import type { ProductCondition } from '../model/productConditions';
import type { ProductSummary } from '../model/ProductSummary';
import type { StockStatus } from '../model/StockStatus';
import type { StoreSerial } from '../model/StoreSerial';

export type ProductSort =
  | 'name'
  | 'name_desc'
  | 'category'
  | 'category_desc'
  | 'quantity_asc'
  | 'quantity_desc'
  | 'price_asc'
  | 'price_desc'
  | 'cost_asc'
  | 'cost_desc'
  | 'updated'
  | 'updated_asc'
  | 'newest'
  | 'sku';

export interface ProductSearchQuery {
  query?: string;
  status?: StockStatus;
  categoryId?: string;
  /** Bin prefix; only the demo service filters by it. */
  location?: string;
  /** Bare days YYYY-MM-DD. */
  updatedFrom?: string;
  updatedTo?: string;
  sort?: ProductSort;
  skus?: string[];
  /** From 1. */
  page: number;
  pageSize: number;
}

export interface ProductPage {
  items: Product[];
  /** Matches over all pages. */
  total: number;
}

/** Stock received by barcode: the service creates the product when it is new. */
export interface ProductIntake {
  upc: string;
  sku: string;
  condition: ProductCondition;
  price: number;
  quantity: number;
  conditionNotes?: string;
}

/** One image slot of a save: the current URL, and the file of a newly chosen image. */
export interface ProductImageEntry {
  url: string;
  file?: Blob;
}

export interface CategoryRef {
  id: string;
  name: string;
}

/** The products of one store, over the API or in local storage; failures are `ProductError`s. */
export interface ProductsService {
  list(): Promise<Product[]>;
  search(query: ProductSearchQuery): Promise<ProductPage>;
  summary(): Promise<ProductSummary>;
  listCategories(): Promise<ProductCategory[]>;
  createCategory(name: string): Promise<CategoryRef>;
  renameCategory(categoryId: string, name: string): Promise<CategoryRef>;
  deleteCategory(categoryId: string): Promise<void>;
  getBySku(sku: string): Promise<Product | null>;
  create(product: Product): Promise<Product>;
  /** `sku` is the SKU the product had before the edit. */
  update(sku: string, product: Product): Promise<Product>;
  delete(sku: string): Promise<void>;
  receive(intake: ProductIntake): Promise<Product>;
  receiveUnits(product: Product, quantity: number, note?: string): Promise<Product>;
  uploadImage(product: Product, file: Blob, primary?: boolean): Promise<Product>;
  uploadImages(product: Product, files: Blob[]): Promise<Product>;
  saveImages(product: Product, images: ProductImageEntry[]): Promise<Product>;
  /** Current unit serials; retired ones are left out. */
  listSerials(product: Product): Promise<StoreSerial[]>;
  generateSerials(product: Product, count: number): Promise<StoreSerial[]>;
  retireSerial(product: Product, serialId: string): Promise<void>;
}
