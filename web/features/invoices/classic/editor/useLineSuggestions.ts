import { useEffect, useRef, useState } from 'react';
import type { ProductSuggestion } from './ProductSuggestion';
import { searchProducts, SUGGESTION_FIELDS } from './searchProducts';

const SEARCH_DELAY_MS = 250;
const CLOSE_DELAY_MS = 150;

/** One line's product suggestions, searched 250 ms after its last keystroke from 3 characters on. */
export function useLineSuggestions() {
  const [suggestions, setSuggestions] = useState<ProductSuggestion[]>([]);
  const [open, setOpen] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const typed = (text: string) => {
    clearTimeout(timer.current);
    timer.current = setTimeout(async () => {
      const query = text.trim();
      if (query.length < 3) {
        setSuggestions([]);
        setOpen(false);
        return;
      }
      try {
        const found = await searchProducts(query, SUGGESTION_FIELDS, 10);
        setSuggestions(found);
        setOpen(found.length > 0);
      } catch {
        setSuggestions([]);
        setOpen(false);
      }
    }, SEARCH_DELAY_MS);
  };

  return {
    suggestions,
    open,
    typed,
    focused: () => setOpen(suggestions.length > 0),
    blurred: () => setTimeout(() => setOpen(false), CLOSE_DELAY_MS),
    close: () => setOpen(false),
  };
}
