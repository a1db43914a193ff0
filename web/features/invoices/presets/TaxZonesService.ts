import type { TaxZone } from './TaxZone';

/** The saved custom tax zones; the state zones are not part of it. */
export interface TaxZonesService {
  list(): Promise<TaxZone[]>;
  /** Creates or replaces the zone of that name. */
  save(name: string, ratePercent: number): Promise<TaxZone>;
}
