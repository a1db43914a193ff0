import { uploadThroughAddress } from '../../../core/api/uploadThroughAddress';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import { withQuery, type Query } from '../../../core/session/withQuery';
import { normalizeProduct } from '../model/normalizeProduct';
import type { Product } from '../model/Product';
import type { ProductCategory } from '../model/ProductCategory';
import type { ProductDto } from '../model/ProductDto';
import { productFromDto } from '../model/productFromDto';
import { MAX_SKU_FILTER } from '../model/productLimits';
import type { ProductSummary } from '../model/ProductSummary';
import { productToDto } from '../model/productToDto';
import { prepareProductImage } from '../model/prepareProductImage';
import type { SerialDto } from '../model/SerialDto';
import { serialFromDto } from '../model/serialFromDto';
import { STOCK_STATUS_TO_WIRE } from '../model/StockStatus';
import type { StoreSerial } from '../model/StoreSerial';
import { wholeCount } from '../model/wholeCount';
import { dayBoundaryIso } from './dayBoundaryIso';
import { ProductError } from './ProductError';
import { productMessage } from './productMessages';
import { PRODUCT_PATHS } from './productPaths';
import { productsErrorVocabulary } from './productsErrorVocabulary';
import type {
  CategoryRef,
  ProductImageEntry,
  ProductIntake,
  ProductPage,
  ProductSearchQuery,
  ProductsService,
} from './ProductsService';

export const PRODUCT_PAGE_SIZE = 200;
/** Catalogue pages asked at once once the total is known: enough to hide the round trips, few enough to share the connection pool. */
const PARALLEL_PRODUCT_PAGES = 4;

interface ProductListDto {
  items?: ProductDto[] | null;
  total?: number | null;
}

interface SummaryDto {
  total?: number;
  in_stock?: number;
  low_stock?: number;
  out_of_stock?: number;
  total_units?: number;
  total_value?: number | string;
}

interface CategoryDto {
  id: string;
  name: string;
  product_count?: number | null;
}

interface UploadUrlDto {
  upload_url: string;
  s3_key: string;
  public_url: string;
}

const imageRefused = (status: number) => new ProductError('UNAVAILABLE', productMessage('imageNotUploaded', { status }));

async function downloadPicture(url: string): Promise<Blob> {
  const answer = await fetch(url).catch(() => null);
  if (!answer?.ok) throw imageRefused(answer?.status ?? 0);
  return answer.blob();
}

/** The products of one workspace seen from one store, over the REST service. */
export class ProductsApi implements ProductsService {
  private categories: Promise<CategoryDto[]> | null = null;
  private readonly request;

  constructor(
    context: InventoryHostApi,
    private readonly locationId?: string,
  ) {
    this.request = sessionCaller(context, (failure) => serviceErrorOf(failure, productsErrorVocabulary));
  }

  private read(dto: ProductDto, locationId = this.locationId): Product {
    return normalizeProduct(productFromDto(dto, locationId));
  }

  private locationQuery(): Query {
    return this.locationId ? [['location_id', this.locationId]] : [];
  }

  private withLocation<T extends object>(body: T): T & { location_id?: string } {
    return this.locationId ? { ...body, location_id: this.locationId } : body;
  }

  /**
   * The whole catalogue of the store, read to its end: every domain that counts or moves stock reads it, so a
   * cut-off list would silently leave products out. Once the first page tells the total, the pages after it are
   * asked a few at a time rather than one after another.
   */
  async list(): Promise<Product[]> {
    const dtos: ProductDto[] = [];
    const seen = new Set<string>();
    const isNew = (dto: ProductDto) => {
      const key = dto.id ?? dto.sku ?? JSON.stringify(dto);
      if (seen.has(key)) return false;
      seen.add(key);
      return true;
    };
    const page = (offset: number) =>
      this.request<ProductListDto>(withQuery(PRODUCT_PATHS.products, [['limit', PRODUCT_PAGE_SIZE], ['offset', offset], ...this.locationQuery()]));
    let total: number | undefined;
    for (let offset = 0, done = false; !done; ) {
      const pagesLeft = total === undefined ? 1 : Math.ceil((total - offset) / PRODUCT_PAGE_SIZE);
      const offsets = Array.from({ length: Math.min(PARALLEL_PRODUCT_PAGES, Math.max(1, pagesLeft)) }, (_, i) => offset + i * PRODUCT_PAGE_SIZE);
      offset += offsets.length * PRODUCT_PAGE_SIZE;
      for (const answer of await Promise.all(offsets.map(page))) {
        if (typeof answer.total === 'number') total = answer.total;
        const fresh = (answer.items ?? []).filter(isNew);
        dtos.push(...fresh);
        // A page with nothing new ends the read too: a server that ignores the offset would never end it.
        done = fresh.length === 0 || (total !== undefined && dtos.length >= total);
        if (done) break;
      }
    }
    return dtos.map((dto) => this.read(dto));
  }

  async search(query: ProductSearchQuery): Promise<ProductPage> {
    if (query.skus && query.skus.length === 0) return { items: [], total: 0 };
    const params: Query = [
      ['limit', query.pageSize],
      ['offset', Math.max(0, (query.page - 1) * query.pageSize)],
      ['sort', query.sort ?? 'name'],
    ];
    const text = query.query?.trim();
    if (text) params.push(['q', text]);
    if (query.categoryId) params.push(['category_id', query.categoryId]);
    if (query.status) params.push(['stock', STOCK_STATUS_TO_WIRE[query.status]]);
    if (query.updatedFrom) params.push(['updated_from', dayBoundaryIso(query.updatedFrom, 'start')]);
    if (query.updatedTo) params.push(['updated_to', dayBoundaryIso(query.updatedTo, 'end')]);
    for (const sku of (query.skus ?? []).slice(0, MAX_SKU_FILTER)) params.push(['sku', sku]);
    params.push(...this.locationQuery());
    const answer = await this.request<ProductListDto>(withQuery(PRODUCT_PATHS.products, params));
    return { items: (answer.items ?? []).map((dto) => this.read(dto)), total: answer.total ?? 0 };
  }

  async summary(): Promise<ProductSummary> {
    const answer = await this.request<SummaryDto>(withQuery(PRODUCT_PATHS.summary, this.locationQuery()));
    const value = Number(answer.total_value);
    return {
      total: answer.total ?? 0,
      inStock: answer.in_stock ?? 0,
      lowStock: answer.low_stock ?? 0,
      outOfStock: answer.out_of_stock ?? 0,
      totalUnits: answer.total_units ?? 0,
      totalValue: Number.isNaN(value) ? 0 : value,
    };
  }

  private categoryList(): Promise<CategoryDto[]> {
    if (!this.categories) this.categories = this.request<CategoryDto[]>(PRODUCT_PATHS.categories);
    return this.categories;
  }

  async listCategories(): Promise<ProductCategory[]> {
    const pending = this.categoryList();
    try {
      const list = await pending;
      return list.map((category) => ({ id: category.id, name: category.name, productCount: category.product_count ?? 0 }));
    } catch (failure) {
      if (this.categories === pending) this.categories = null;
      throw failure;
    }
  }

  /** The id of the category of that name (trimmed, any letter case); no category is created. */
  async categoryId(name: string | undefined): Promise<string | null> {
    const wanted = name?.trim().toLowerCase();
    if (!wanted) return null;
    const pending = this.categoryList();
    let list: CategoryDto[];
    try {
      list = await pending;
    } catch (failure) {
      if (this.categories === pending) this.categories = null;
      // A text's values are plain texts: the reason is read in the language of this moment.
      const reason = serviceErrorOf(failure, productsErrorVocabulary).message;
      throw new ProductError('UNAVAILABLE', productMessage('categoriesUnreadable', { reason }));
    }
    return list.find((category) => category.name.trim().toLowerCase() === wanted)?.id ?? null;
  }

  async createCategory(name: string): Promise<CategoryRef> {
    const answer = await this.request<CategoryDto>(PRODUCT_PATHS.categories, { method: 'POST', body: jsonBody({ name: name.trim() }) });
    this.categories = null;
    return { id: answer.id, name: answer.name };
  }

  async renameCategory(categoryId: string, name: string): Promise<CategoryRef> {
    const answer = await this.request<CategoryDto>(PRODUCT_PATHS.category(categoryId), { method: 'PUT', body: jsonBody({ name: name.trim() }) });
    this.categories = null;
    return { id: answer.id, name: answer.name };
  }

  async deleteCategory(categoryId: string): Promise<void> {
    await this.request(PRODUCT_PATHS.category(categoryId), { method: 'DELETE' });
    this.categories = null;
  }

  /**
   * The product whose SKU is exactly this one, over all locations. Asked by the exact SKU filter, not the
   * text search: a short SKU is contained in many longer ones and could fall outside any page of matches.
   */
  async findBySku(sku: string): Promise<ProductDto | null> {
    const query: Query = [['limit', 1], ['offset', 0], ['sku', sku]];
    const answer = await this.request<ProductListDto>(withQuery(PRODUCT_PATHS.products, query));
    return (answer.items ?? []).find((item) => item.sku === sku) ?? null;
  }

  private async requireDto(sku: string): Promise<ProductDto & { id: string }> {
    const dto = await this.findBySku(sku);
    if (!dto?.id) throw new ProductError('NOT_FOUND', productMessage('noProductWithSku', { sku }));
    return { ...dto, id: dto.id };
  }

  async requireId(sku: string): Promise<string> {
    return (await this.requireDto(sku)).id;
  }

  async idOf(product: Product): Promise<string> {
    return product.id ?? this.requireId(product.sku);
  }

  async getBySku(sku: string): Promise<Product | null> {
    const dto = await this.findBySku(sku);
    return dto ? this.read(dto) : null;
  }

  private async getById(id: string): Promise<ProductDto> {
    return this.request<ProductDto>(PRODUCT_PATHS.product(id));
  }

  async create(product: Product): Promise<Product> {
    const target = product.locationId ?? this.locationId;
    const body = { ...productToDto(product, await this.categoryId(product.category)), ...(target ? { location_id: target } : {}) };
    const answer = await this.request<ProductDto>(PRODUCT_PATHS.products, { method: 'POST', body: jsonBody(body) });
    const created = this.read(answer, target);
    return target ? { ...created, locationId: target } : created;
  }

  /**
   * A record without the stock of every location and its version (the form of the add/edit drawer) is
   * completed from the product as the service holds it, so the other locations keep their units.
   */
  private async asLoaded(sku: string, product: Product): Promise<Product & { id: string }> {
    if (product.id && product.totalQuantity !== undefined && product.rowVersion !== undefined) return { ...product, id: product.id };
    const dto = product.id ? await this.getById(product.id) : await this.requireDto(sku);
    const loaded = productFromDto(dto, this.locationId);
    return {
      ...product,
      id: product.id ?? loaded.id ?? '',
      totalQuantity: product.totalQuantity ?? loaded.totalQuantity,
      stockByLocation: product.stockByLocation ?? loaded.stockByLocation,
      rowVersion: product.rowVersion ?? loaded.rowVersion,
    };
  }

  async update(sku: string, product: Product): Promise<Product> {
    const loaded = await this.asLoaded(sku, product);
    const body = productToDto(loaded, await this.categoryId(loaded.category));
    if (this.locationId && loaded.totalQuantity !== undefined) {
      // The service keeps the total over all locations; the edit changes only this location's share.
      const here = loaded.stockByLocation?.[this.locationId] ?? 0;
      body.quantity = Math.max(0, loaded.totalQuantity - here + wholeCount(loaded.quantity));
    }
    if (this.locationId) body.location_id = this.locationId;
    if (loaded.rowVersion !== undefined) body.row_version = loaded.rowVersion;
    const answer = await this.request<ProductDto>(PRODUCT_PATHS.product(loaded.id), { method: 'PUT', body: jsonBody(body) });
    return this.read(answer);
  }

  async delete(sku: string): Promise<void> {
    await this.request(PRODUCT_PATHS.product(await this.requireId(sku)), { method: 'DELETE' });
  }

  async receive(intake: ProductIntake): Promise<Product> {
    const body: Record<string, unknown> = this.withLocation({
      upc: intake.upc,
      sku: intake.sku,
      condition: intake.condition,
      price: intake.price,
      quantity: intake.quantity,
    });
    if (intake.conditionNotes) body.condition_notes = intake.conditionNotes;
    const answer = await this.request<{ inventory_id: string }>(PRODUCT_PATHS.intake, { method: 'POST', body: jsonBody(body) });
    return this.read(await this.getById(answer.inventory_id));
  }

  async receiveUnits(product: Product, quantity: number, note?: string): Promise<Product> {
    const id = await this.idOf(product);
    const body: Record<string, unknown> = this.withLocation({ quantity });
    if (note?.trim()) body.note = note.trim();
    return this.read(await this.request<ProductDto>(PRODUCT_PATHS.receive(id), { method: 'POST', body: jsonBody(body) }));
  }

  /** Uploads one image straight to the storage address the service hands out and registers it; the public URL. */
  async putOneImage(id: string, file: Blob, primary: boolean): Promise<string> {
    return uploadThroughAddress(await prepareProductImage(file), {
      ask: (announced) => this.request<UploadUrlDto>(PRODUCT_PATHS.uploadUrl(id), { method: 'POST', body: jsonBody(announced) }),
      attach: async (address) => {
        const registered = { s3_key: address.s3_key, public_url: address.public_url, is_primary: primary };
        await this.request(PRODUCT_PATHS.images(id), { method: 'POST', body: jsonBody(registered) });
        return address.public_url;
      },
      refused: imageRefused,
      unreachable: () => imageRefused(0),
    });
  }

  async uploadImage(product: Product, file: Blob, primary = true): Promise<Product> {
    const id = await this.idOf(product);
    await this.putOneImage(id, file, primary);
    return this.read(await this.getById(id));
  }

  async uploadImages(product: Product, files: Blob[]): Promise<Product> {
    const id = await this.idOf(product);
    for (const [index, file] of files.entries()) await this.putOneImage(id, file, index === 0);
    return this.read(await this.getById(id));
  }

  /**
   * A slot with a file, or with an address that is not yet one of the product's images (a catalogue
   * picture), is uploaded; the service keeps only addresses it already holds for the product.
   */
  async saveImages(product: Product, images: ProductImageEntry[]): Promise<Product> {
    const id = await this.idOf(product);
    const own = new Set([product.imageUrl, ...(product.imageUrls ?? [])]);
    const keep: string[] = [];
    for (const image of images) {
      const file = image.file ?? (own.has(image.url) ? undefined : await downloadPicture(image.url));
      keep.push(file ? await this.putOneImage(id, file, false) : image.url);
    }
    return this.read(await this.request<ProductDto>(PRODUCT_PATHS.images(id), { method: 'PUT', body: jsonBody({ keep }) }));
  }

  async listSerials(product: Product): Promise<StoreSerial[]> {
    const list = await this.request<SerialDto[]>(PRODUCT_PATHS.serials(await this.idOf(product)));
    return list.map(serialFromDto);
  }

  async generateSerials(product: Product, count: number): Promise<StoreSerial[]> {
    const path = PRODUCT_PATHS.generateSerials(await this.idOf(product));
    const list = await this.request<SerialDto[]>(path, { method: 'POST', body: jsonBody({ count }) });
    return list.map(serialFromDto);
  }

  async retireSerial(product: Product, serialId: string): Promise<void> {
    await this.request(PRODUCT_PATHS.serial(await this.idOf(product), serialId), { method: 'DELETE' });
  }
}
