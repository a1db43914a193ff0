import { useEffect, useMemo, useState } from 'react';
import type { Topology } from 'topojson-specification';
import { loadStatesTopology } from './statesTopology';
import { stateShapesOf, type MapLibraries, type StateShapes } from './stateShapes';
import { useMapLibraries } from './useMapLibraries';

export interface MapShapes {
  libraries: MapLibraries;
  states: StateShapes;
}

/** The drawing libraries and the state shapes, fetched on first use; null until both are in or when they fail. */
export function useMapShapes(): MapShapes | null {
  const libraries = useMapLibraries();
  const [topology, setTopology] = useState<Topology | null>(null);
  useEffect(() => {
    let live = true;
    loadStatesTopology()
      .then((loaded) => {
        if (live) setTopology(loaded);
      })
      .catch(() => {
        // The ranking beside the map still shows every market.
      });
    return () => {
      live = false;
    };
  }, []);
  return useMemo(() => (libraries && topology ? { libraries, states: stateShapesOf(libraries, topology) } : null), [libraries, topology]);
}
