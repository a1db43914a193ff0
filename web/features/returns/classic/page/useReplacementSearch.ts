import { useEffect, useState } from 'react';
import { searchReplacements } from './classicReturnsApi';
import type { ReplacementProduct } from './classicReturnTypes';

export const REPLACEMENT_SEARCH_DELAY_MS = 250;

/** Inventory found for the typed text, 250 ms after the last keystroke; under two characters finds nothing. */
export function useReplacementSearch(text: string, active: boolean) {
  const [results, setResults] = useState<ReplacementProduct[]>([]);
  const [searching, setSearching] = useState(false);
  const query = text.trim();

  useEffect(() => {
    if (!active || query.length < 2) {
      setResults([]);
      setSearching(false);
      return;
    }
    let current = true;
    const timer = setTimeout(() => {
      setSearching(true);
      searchReplacements(query)
        .catch(() => [])
        .then((found) => {
          if (!current) return;
          setResults(found);
          setSearching(false);
        });
    }, REPLACEMENT_SEARCH_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [active, query]);

  return { results, searching };
}
