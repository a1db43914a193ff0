import type { ReactNode } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import type { Product } from '../model/Product';

/** A move of units out of the section's stock, as its toast tells it. */
export interface StockMove {
  productId: string;
  quantity: number;
  /** The destination's name. */
  destination: string;
}

/**
 * What the section shows and opens of stock in transit. Inventory sits under transit, so the shell composes
 * this from the transit domain.
 */
export interface InventoryTransit {
  status: SectionDataStatus;
  inTransitFor: (productId: string) => number;
  moveDialog: (props: { product: Product; onClose: () => void; onMoved: (move: StockMove) => void }) => ReactNode;
  /** Only with the service and more than one location. */
  transferDialog: (props: { product: Product; onClose: () => void; onTransferred: (message: string) => void }) => ReactNode;
}
