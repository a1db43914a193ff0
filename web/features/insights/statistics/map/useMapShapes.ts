import { useEffect, useState } from 'react';
import { loadMapLibraries } from '../../../../core/lazy/loadMapLibraries';
import { loadStatesTopology } from './statesTopology';
import { stateShapesOf, type MapLibraries, type StateShapes } from './stateShapes';

export interface MapShapes {
  libraries: MapLibraries;
  states: StateShapes;
}

/** The drawing libraries and the state shapes, fetched on first use; null until both are in or when they fail. */
export function useMapShapes(): MapShapes | null {
  const [shapes, setShapes] = useState<MapShapes | null>(null);
  useEffect(() => {
    let live = true;
    Promise.all([loadMapLibraries(), loadStatesTopology()])
      .then(([libraries, topology]) => {
        if (live) setShapes({ libraries, states: stateShapesOf(libraries, topology) });
      })
      .catch(() => {
        // The ranking beside the map still shows every market.
      });
    return () => {
      live = false;
    };
  }, []);
  return shapes;
}
