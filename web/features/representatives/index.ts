// What other domains may use of representatives; everything else stays inside.

// Representative lookup
export type { Representative } from './model/Representative';
export { REPRESENTATIVE_ACTIVITY, useRepresentativeList } from './list/useRepresentativeList';
