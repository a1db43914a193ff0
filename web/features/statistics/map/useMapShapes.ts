import { useMemo } from 'react';
import { loadStatesTopology } from './statesTopology';
import { stateShapesOf, type MapLibraries, type StateShapes } from './stateShapes';
import { useLoaded } from './useLoaded';
import { useMapLibraries } from './useMapLibraries';

export interface MapShapes {
  libraries: MapLibraries;
  states: StateShapes;
}

/** The drawing libraries and the state shapes, fetched on first use; null until both are in or when they fail. */
export function useMapShapes(): MapShapes | null {
  const libraries = useMapLibraries();
  const topology = useLoaded(loadStatesTopology);
  return useMemo(() => (libraries && topology ? { libraries, states: stateShapesOf(libraries, topology) } : null), [libraries, topology]);
}
