// What other domains may use of representatives; everything else stays inside.

// Representative lookup
export type { Representative } from './model/Representative';
export { createRepresentativesService } from './api/createRepresentativesService';
export { REPRESENTATIVE_LIST, useRepresentativeList } from './list/useRepresentativeList';
