import { staff } from './sampleStaff';

/** A transit location of a demo store beyond the built-in Repair location. */
export interface SampleTransitLocation {
  id: string;
  name: string;
  ageDays: number;
}

export interface SampleTransitMovement {
  sku: string;
  /** "INVENTORY" is the store's sellable stock, `loc-repair` the built-in Repair location. */
  from: string;
  to: string;
  quantity: number;
  actor: string;
  daysAgo: number;
  serials: readonly string[];
}

export interface SampleTransitSeed {
  locations: readonly SampleTransitLocation[];
  movements: readonly SampleTransitMovement[];
}

export type SampleTransitStore = 'main' | 'north' | 'express';

const move = (sku: string, from: string, to: string, quantity: number, actor: number, daysAgo: number, serials: string[] = []): SampleTransitMovement => ({
  sku,
  from,
  to,
  quantity,
  actor: staff(actor),
  daysAgo,
  serials,
});

/** The transit seed of each demo store; any other store starts from `main`'s. */
export const SAMPLE_TRANSIT: Readonly<Record<SampleTransitStore, SampleTransitSeed>> = {
  main: {
    locations: [
      { id: 'loc-warranty', name: 'Supplier warranty', ageDays: 60 },
      { id: 'loc-inspection', name: 'Quality inspection', ageDays: 30 },
    ],
    movements: [
      move('QMH-1042', 'INVENTORY', 'loc-repair', 3, 1, 8, ['DMO-1042-0102']),
      move('QMH-2754', 'INVENTORY', 'loc-inspection', 3, 2, 40),
      move('QMH-1042', 'loc-repair', 'INVENTORY', 1, 1, 3),
      move('QMH-0884', 'INVENTORY', 'loc-inspection', 2, 3, 9, ['DMO-0884-0031', 'DMO-0884-0032']),
      move('QMH-2754', 'loc-inspection', 'loc-warranty', 3, 2, 34),
      move('QMH-1907', 'INVENTORY', 'loc-repair', 1, 4, 0),
    ],
  },
  north: {
    locations: [
      { id: 'loc-service', name: 'Santiago service center', ageDays: 90 },
      { id: 'loc-warranty', name: 'Supplier warranty', ageDays: 45 },
    ],
    movements: [
      move('QMH-1541', 'INVENTORY', 'loc-warranty', 4, 5, 45),
      move('QMH-1042', 'INVENTORY', 'loc-repair', 1, 5, 30, ['DMO-1042-0415']),
      move('QMH-1541', 'loc-warranty', 'INVENTORY', 2, 6, 20),
      move('QMH-1907', 'INVENTORY', 'loc-service', 2, 5, 15),
      move('QMH-2310', 'INVENTORY', 'loc-repair', 1, 6, 6, ['DMO-2310-0077']),
      move('QMH-1042', 'loc-repair', 'INVENTORY', 1, 6, 4),
      move('QMH-3208', 'INVENTORY', 'loc-repair', 1, 4, 1),
    ],
  },
  express: {
    locations: [{ id: 'loc-returns', name: 'Returns inspection', ageDays: 20 }],
    movements: [
      move('QMH-2754', 'INVENTORY', 'loc-returns', 1, 3, 11),
      move('QMH-1042', 'INVENTORY', 'loc-repair', 2, 7, 5),
      move('QMH-0884', 'INVENTORY', 'loc-repair', 1, 7, 2),
      move('QMH-1042', 'loc-repair', 'INVENTORY', 2, 7, 1),
    ],
  },
};
