import type { Store } from '../../../core/session/Store';
import type { StockChange, StockLedger, StockLevel, StockRefusal } from '../../../core/service/StockLedger';
import { productKey } from '../../../core/stock/productKey';
import type { Product } from '../model/Product';
import { normalizeProduct } from '../model/normalizeProduct';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { LocalCollection } from '../../../core/service/LocalCollection';
import { seedProductsForStore } from './seedProductsForStore';
import { localProductRecords } from './localProductRecords';

const levelOf = (product: Product): StockLevel => ({ productKey: productKey(product), name: product.name, quantity: product.quantity });

/** The demo products of one store as the stock ledger other local services change them through. */
export class LocalStockLedger implements StockLedger {
  private readonly products: LocalCollection<Product>;

  constructor(store: Store, storage?: Storage) {
    this.products = localProductRecords(new WorkspaceStore(store.id, storage), store.id, () => seedProductsForStore(store));
  }

  levelOf(key: string): StockLevel | null {
    const product = this.productOf(this.products.all(), key);
    return product ? levelOf(product) : null;
  }

  apply(changes: readonly StockChange[]): StockRefusal | null {
    const products = this.products.all();
    const quantities = new Map<Product, number>();
    for (const change of changes) {
      const product = this.productOf(products, change.productKey);
      if (!product) return { reason: 'unknown-product', productKey: change.productKey };
      const quantity = (quantities.get(product) ?? product.quantity) + change.delta;
      if (quantity < 0) return { reason: 'insufficient', level: { ...levelOf(product), quantity: quantities.get(product) ?? product.quantity }, delta: change.delta };
      quantities.set(product, quantity);
    }
    if (quantities.size === 0) return null;
    const changed = products.map((product) => {
      const quantity = quantities.get(product);
      return quantity === undefined ? product : normalizeProduct({ ...product, quantity, updatedAt: new Date().toISOString() });
    });
    this.products.save(changed);
    return null;
  }

  private productOf(products: readonly Product[], key: string): Product | undefined {
    return products.find((product) => productKey(product) === key || product.sku === key);
  }
}
