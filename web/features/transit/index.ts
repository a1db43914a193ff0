// What other domains may use of transit; everything else stays inside.

// Transit service and its state
export type { TransitService } from './api/TransitService';
export { TransitApi } from './api/TransitApi';
export { useTransit } from './provider/useTransit';
export { TransitError } from './model/TransitError';
