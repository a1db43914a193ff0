import { createContext } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';
import type { TransitProduct } from '../model/TransitProduct';

export type TransitStatus = SectionDataStatus;

export interface TransitContextValue {
  status: TransitStatus;
  error: string | null;
  /** The built-in location first, the rest by name. */
  locations: TransitLocation[];
  /** Only balances above 0. */
  balances: TransitBalance[];
  movements: TransitMovement[];
  products: TransitProduct[];
  refresh: () => Promise<void>;
  product: (id: string) => TransitProduct | undefined;
  location: (id: string) => TransitLocation | undefined;
  endpointLabel: (endpoint: string) => string;
  inTransitFor: (productId: string) => number;
  heldAt: (locationId: string) => number;
  quantityAt: (productId: string, endpoint: string) => number;
  move: (input: TransitMoveInput) => Promise<TransitMovement>;
  createLocation: (name: string) => Promise<TransitLocation>;
  renameLocation: (id: string, name: string) => Promise<TransitLocation>;
  deleteLocation: (id: string) => Promise<void>;
}

export const TransitContext = createContext<TransitContextValue | null>(null);
