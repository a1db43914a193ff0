import { useEffect, useState } from 'react';
import { loadMapLibraries } from '../../../../core/lazy/loadMapLibraries';
import type { MapLibraries } from './stateShapes';

/** The drawing libraries, fetched on first use; null until they are in. */
export function useMapLibraries(): MapLibraries | null {
  const [libraries, setLibraries] = useState<MapLibraries | null>(null);
  useEffect(() => {
    let live = true;
    loadMapLibraries()
      .then((loaded) => {
        if (live) setLibraries(loaded);
      })
      .catch(() => {
        // The legend beside the chart still names every share.
      });
    return () => {
      live = false;
    };
  }, []);
  return libraries;
}
