// What other domains may use of representatives; everything else stays inside.

// Representative lookup
export type { Representative } from './model/Representative';
export { REPRESENTATIVE_SALES, useRepresentativeList } from './list/useRepresentativeList';
