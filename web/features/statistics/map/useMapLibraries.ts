import { loadMapLibraries } from '../../../core/lazy/loadMapLibraries';
import type { MapLibraries } from './stateShapes';
import { useLoaded } from './useLoaded';

/** The drawing libraries, fetched on first use; null until they are in. */
export const useMapLibraries = (): MapLibraries | null => useLoaded(loadMapLibraries);
