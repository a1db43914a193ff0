import { inventoryTotals } from '../model/inventoryTotals';
import { normalizeProduct } from '../model/normalizeProduct';
import { paginate } from '../model/paginate';
import { prepareProductImage } from '../model/prepareProductImage';
import type { Product } from '../model/Product';
import type { ProductCategory } from '../model/ProductCategory';
import { MAX_SKU_FILTER } from '../model/productLimits';
import type { ProductSummary } from '../model/ProductSummary';
import { readAsDataUrl } from '../model/readAsDataUrl';
import type { StoreSerial } from '../model/StoreSerial';
import { filterProducts } from './filterProducts';
import { localProductRecords, noProductWithSku } from './localProductRecords';
import { ProductError } from './ProductError';
import { productMessage } from './productMessages';
import type {
  CategoryRef,
  ProductImageEntry,
  ProductIntake,
  ProductPage,
  ProductSearchQuery,
  ProductsService,
} from './ProductsService';
import { sortProducts } from './sortProducts';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { LocalCollection } from '../../../core/service/LocalCollection';

/** A store serial as the demo keeps it: retired ones stay, so their numbers are never given out again. */
export interface LocalSerial extends StoreSerial {
  retiredAt?: string;
}

type SerialBook = Record<string, LocalSerial[]>;

const now = () => new Date().toISOString();

function serialBase(product: Product): string {
  return product.serialNumber?.trim() || `SN-${product.sku.replace(/[^A-Za-z0-9_]/g, '')}`;
}

/** The demo products of one store in its workspace envelope (and the legacy list beside it). */
export class LocalProducts implements ProductsService {
  readonly workspace: WorkspaceStore;
  private readonly products: LocalCollection<Product>;

  constructor(
    readonly storeId: string,
    readonly seed: readonly Product[],
    storage?: Storage,
  ) {
    this.workspace = new WorkspaceStore(storeId, storage);
    this.products = localProductRecords(this.workspace, storeId, () => seed);
  }

  async list(): Promise<Product[]> {
    return this.products.all().map(normalizeProduct);
  }

  write(products: Product[]): void {
    this.products.save(products);
  }

  async search(query: ProductSearchQuery): Promise<ProductPage> {
    let products = await this.list();
    if (query.skus) {
      const wanted = new Set(query.skus.slice(0, MAX_SKU_FILTER));
      products = products.filter((product) => wanted.has(product.sku));
    }
    const filtered = filterProducts(products, {
      query: query.query ?? '',
      status: query.status ?? 'All',
      category: query.categoryId ?? 'All',
      location: query.location ?? 'All',
      updatedFrom: query.updatedFrom,
      updatedTo: query.updatedTo,
    });
    const sorted = sortProducts(filtered, query.sort ?? 'name');
    return { items: paginate(sorted, query.page, query.pageSize), total: filtered.length };
  }

  async summary(): Promise<ProductSummary> {
    const products = await this.list();
    const totals = inventoryTotals(products);
    return {
      total: products.length,
      inStock: products.filter((product) => product.status === 'In stock').length,
      lowStock: totals.lowStock,
      outOfStock: totals.outOfStock,
      totalUnits: totals.totalUnits,
      totalValue: totals.value,
    };
  }

  private storedCategories(): string[] {
    const stored = this.workspace.read().categories;
    return Array.isArray(stored) ? stored.filter((name): name is string => typeof name === 'string') : [];
  }

  private async categoryNames(): Promise<string[]> {
    const products = await this.list();
    const names = new Set([...this.storedCategories(), ...products.map((product) => product.category)].filter(Boolean));
    return [...names].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  }

  writeCategories(names: string[]): void {
    const unique = [...new Set(names)].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    this.workspace.update((data) => ({ ...data, categories: unique }));
  }

  async listCategories(): Promise<ProductCategory[]> {
    const products = await this.list();
    return (await this.categoryNames()).map((name) => ({
      id: name,
      name,
      productCount: products.filter((product) => product.category === name).length,
    }));
  }

  async createCategory(name: string): Promise<CategoryRef> {
    const trimmed = name.trim();
    if (!trimmed) throw new ProductError('VALIDATION', productMessage('categoryNameMissing'));
    const names = await this.categoryNames();
    if (names.some((listed) => listed.toLowerCase() === trimmed.toLowerCase())) {
      throw new ProductError('CONFLICT', productMessage('categoryExists'));
    }
    this.writeCategories([...names, trimmed]);
    return { id: trimmed, name: trimmed };
  }

  async renameCategory(oldName: string, newName: string): Promise<CategoryRef> {
    const trimmed = newName.trim();
    if (!trimmed) throw new ProductError('VALIDATION', productMessage('categoryNameMissing'));
    for (const product of await this.list()) {
      if (product.category === oldName) await this.update(product.sku, { ...product, category: trimmed });
    }
    this.writeCategories((await this.categoryNames()).map((name) => (name === oldName ? trimmed : name)));
    return { id: trimmed, name: trimmed };
  }

  async deleteCategory(name: string): Promise<void> {
    if ((await this.list()).some((product) => product.category === name)) {
      throw new ProductError('CONFLICT', productMessage('categoryInUse'));
    }
    this.writeCategories((await this.categoryNames()).filter((listed) => listed !== name));
  }

  async getBySku(sku: string): Promise<Product | null> {
    return (await this.list()).find((product) => product.sku === sku) ?? null;
  }

  async create(product: Product): Promise<Product> {
    const created = normalizeProduct({ ...product, rowVersion: 1 });
    if (this.products.find(created.sku)) throw new ProductError('CONFLICT', productMessage('skuTaken', { sku: created.sku }));
    return this.products.insert(created);
  }

  /** A record that names the version it was read at is refused once the stored one has moved on. */
  async update(sku: string, product: Product): Promise<Product> {
    const products = await this.list();
    const index = products.findIndex((listed) => listed.sku === sku);
    if (index < 0) throw noProductWithSku(sku);
    const stored = products[index].rowVersion;
    if (product.rowVersion !== undefined && stored !== undefined && product.rowVersion !== stored) {
      throw new ProductError('CONFLICT', { namespace: 'service', key: 'serviceErrors.changed' });
    }
    const updated = normalizeProduct({ ...product, rowVersion: Number(stored ?? 0) + 1 });
    this.write(products.map((listed, at) => (at === index ? updated : listed)));
    return updated;
  }

  async delete(sku: string): Promise<void> {
    this.products.remove(sku);
    // The serials are retired, not forgotten: a later product of this SKU must not get their numbers again.
    const retiredAt = now();
    const book = this.serialBook();
    if (book[sku]) this.writeSerials(sku, book[sku].map((serial) => (serial.retiredAt ? serial : { ...serial, retiredAt })));
  }

  async receive(intake: ProductIntake): Promise<Product> {
    const existing = await this.getBySku(intake.sku);
    if (existing) {
      return this.update(existing.sku, {
        ...existing,
        quantity: existing.quantity + intake.quantity,
        barcode: existing.barcode || intake.upc,
      });
    }
    return this.create({
      sku: intake.sku,
      name: intake.sku,
      category: 'Uncategorized',
      quantity: intake.quantity,
      reorderPoint: 0,
      location: '',
      status: 'In stock',
      updatedAt: now(),
      barcode: intake.upc,
      unitPrice: intake.price,
      description: intake.conditionNotes,
      taxable: true,
    });
  }

  async receiveUnits(product: Product, count: number): Promise<Product> {
    if (!Number.isInteger(count) || count < 1) throw new ProductError('VALIDATION', productMessage('unitsAtLeastOne'));
    const stored = await this.getBySku(product.sku);
    if (!stored) throw noProductWithSku(product.sku);
    return this.update(stored.sku, { ...stored, quantity: stored.quantity + count, updatedAt: now() });
  }

  async toDataUrl(file: Blob): Promise<string> {
    return readAsDataUrl(await prepareProductImage(file));
  }

  private async withImages(product: Product, urls: string[]): Promise<Product> {
    return this.update(product.sku, { ...product, imageUrls: urls.length ? urls : undefined, imageUrl: urls[0] });
  }

  async uploadImage(product: Product, file: Blob): Promise<Product> {
    return this.uploadImages(product, [file]);
  }

  async uploadImages(product: Product, files: Blob[]): Promise<Product> {
    const urls = [...(product.imageUrls ?? [])];
    for (const file of files) urls.push(await this.toDataUrl(file));
    return this.withImages(product, urls);
  }

  async saveImages(product: Product, images: ProductImageEntry[]): Promise<Product> {
    const urls: string[] = [];
    for (const image of images) urls.push(image.file ? await this.toDataUrl(image.file) : image.url);
    return this.withImages(product, urls);
  }

  private serialBook(): SerialBook {
    const stored = this.workspace.read().serials;
    return stored !== null && typeof stored === 'object' && !Array.isArray(stored) ? (stored as SerialBook) : {};
  }

  async allSerials(product: Product): Promise<LocalSerial[]> {
    return this.serialBook()[product.sku] ?? [];
  }

  async listSerials(product: Product): Promise<StoreSerial[]> {
    return (await this.allSerials(product)).filter((serial) => !serial.retiredAt);
  }

  writeSerials(sku: string, serials: LocalSerial[]): void {
    this.workspace.update((data) => {
      const book = data.serials !== null && typeof data.serials === 'object' && !Array.isArray(data.serials) ? data.serials : {};
      return { ...data, serials: { ...book, [sku]: serials } };
    });
  }

  /**
   * Numbers continue after every serial the SKU ever had, retired ones included; a serial text that
   * another product of the store already carries is passed over, so each unit's serial stays unique.
   */
  async generateSerials(product: Product, count: number): Promise<StoreSerial[]> {
    const book = this.serialBook();
    const existing = book[product.sku] ?? [];
    const taken = new Set(Object.values(book).flatMap((serials) => (Array.isArray(serials) ? serials.map((s) => s.storeSerial) : [])));
    const base = serialBase(product);
    const created: LocalSerial[] = [];
    // Past every number the SKU ever had, even when a changed model serial changed the text.
    let number = Math.max(existing.length, ...existing.map((serial) => Number(serial.id.slice(product.sku.length + 1)) || 0));
    for (let k = 1; k <= Math.max(0, count); k += 1) {
      let storeSerial: string;
      do {
        number += 1;
        storeSerial = `${base}-${String(number).padStart(4, '0')}`;
      } while (taken.has(storeSerial));
      taken.add(storeSerial);
      created.push({ id: `${product.sku}-${number}`, storeSerial });
    }
    this.writeSerials(product.sku, [...existing, ...created]);
    return created;
  }

  async retireSerial(product: Product, serialId: string): Promise<void> {
    const serials = await this.allSerials(product);
    if (!serials.some((serial) => serial.id === serialId)) {
      throw new ProductError('NOT_FOUND', { namespace: 'service', key: 'serviceErrors.NOT_FOUND' });
    }
    const retiredAt = now();
    this.writeSerials(
      product.sku,
      serials.map((serial) => (serial.id === serialId && !serial.retiredAt ? { ...serial, retiredAt } : serial)),
    );
  }
}
