import { useEffect, useRef, useState } from 'react';
import type { NameSuggestion } from './NameSuggestion';

const SEARCH_DELAY_MS = 300;
const PICK_QUIET_MS = 500;

/** Saved names matching the typed text, searched 300 ms after the last keystroke; quiet right after a pick. */
export function useNameSuggestions(search: (text: string) => Promise<NameSuggestion[]>, enabled: boolean) {
  const [suggestions, setSuggestions] = useState<NameSuggestion[]>([]);
  const [open, setOpen] = useState(false);
  const [searching, setSearching] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const pickedAt = useRef(0);
  const recentlyPicked = () => Date.now() - pickedAt.current < PICK_QUIET_MS;

  useEffect(() => () => clearTimeout(timer.current), []);

  const typed = (text: string) => {
    clearTimeout(timer.current);
    if (!enabled || recentlyPicked()) return;
    if (text.trim().length < 2) {
      setSuggestions([]);
      setOpen(false);
      return;
    }
    timer.current = setTimeout(async () => {
      if (recentlyPicked()) return;
      setSearching(true);
      try {
        const found = await search(text.trim());
        setSuggestions(found);
        setOpen(found.length > 0);
      } catch {
        setSuggestions([]);
        setOpen(false);
      }
      setSearching(false);
    }, SEARCH_DELAY_MS);
  };

  const picked = () => {
    pickedAt.current = Date.now();
    setOpen(false);
  };

  const focused = () => {
    if (suggestions.length > 0 && !recentlyPicked()) setOpen(true);
  };

  return { suggestions, open, searching, typed, picked, focused, close: () => setOpen(false) };
}
