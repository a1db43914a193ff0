export type TransitStatus = 'loading' | 'ready' | 'error';

export interface SectionTransit {
  status: TransitStatus;
  inTransitFor: (productKey: string) => number;
}

/**
 * No transit data reaches the section in this build, so it says it has none rather than
 * claiming zero units in transit for every product.
 */
export const NO_TRANSIT: SectionTransit = { status: 'error', inTransitFor: () => 0 };
