import type { Store } from '../../../core/session/Store';
import type { StockChange, StockLedger, StockLevel, StockRefusal } from '../../../core/service/StockLedger';
import { productKey } from '../../../core/stock/productKey';
import type { Product } from '../model/Product';
import { normalizeProduct } from '../model/normalizeProduct';
import { readLocalProducts } from './readLocalProducts';
import { writeLocalProducts } from './writeLocalProducts';

const levelOf = (product: Product): StockLevel => ({ productKey: productKey(product), name: product.name, quantity: product.quantity });

/** The demo products of one store as the stock ledger other local services change them through. */
export class LocalStockLedger implements StockLedger {
  constructor(
    private readonly store: Store,
    private readonly storage?: Storage,
  ) {}

  levelOf(key: string): StockLevel | null {
    const product = this.productOf(readLocalProducts(this.store, this.storage), key);
    return product ? levelOf(product) : null;
  }

  apply(changes: readonly StockChange[]): StockRefusal | null {
    const products = readLocalProducts(this.store, this.storage);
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
    writeLocalProducts(this.store, changed, this.storage);
    return null;
  }

  private productOf(products: readonly Product[], key: string): Product | undefined {
    return products.find((product) => productKey(product) === key || product.sku === key);
  }
}
