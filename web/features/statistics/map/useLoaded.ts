import { useEffect, useState } from 'react';

/** What a load fetched once on mounting; null until it is in, and for good when it fails. */
export function useLoaded<T>(load: () => Promise<T>): T | null {
  const [loaded, setLoaded] = useState<T | null>(null);
  useEffect(() => {
    let live = true;
    load()
      .then((value) => {
        if (live) setLoaded(value);
      })
      .catch(() => {
        // The section around it still shows its figures as text.
      });
    return () => {
      live = false;
    };
  }, [load]);
  return loaded;
}
