import { useCallback, useEffect, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { getTransitOverview } from '../api/getTransitOverview';
import { listTransitLocations } from '../api/listTransitLocations';
import type { TransitOverview } from '../api/TransitOverview';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';

/** The locations and what each holds, loaded together on mount and after every change. */
export function useTransitPageData() {
  const [locations, setLocations] = useState<ClassicTransitLocation[]>([]);
  const [overview, setOverview] = useState<TransitOverview>({ locations: [] });
  const [loading, setLoading] = useState(true);
  const [loadError, setLoadError] = useState<string | null>(null);

  const reload = useCallback(async () => {
    setLoading(true);
    setLoadError(null);
    try {
      const [list, contents] = await Promise.all([listTransitLocations(), getTransitOverview()]);
      setLocations(list.locations);
      setOverview(contents);
    } catch (failure) {
      setLoadError(errorText(failure, 'Failed to load transit data.'));
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    void reload();
  }, [reload]);

  return { locations, overview, loading, loadError, reload };
}
