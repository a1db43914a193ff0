import { useState } from 'react';
import type { ClassificationFilter, UnitTableVariant } from './auditUnitRows';

const FIRST_PAGES: Record<UnitTableVariant, number> = { verified: 0, missing: 0, unaccounted: 0 };

/** The unit tables' search, classification and one page index per table; a filter change goes back to page 1. */
export function useUnitFilters() {
  const [text, setTextState] = useState('');
  const [classification, setClassificationState] = useState<ClassificationFilter>('All');
  const [pages, setPages] = useState(FIRST_PAGES);

  const setText = (next: string) => {
    setTextState(next);
    setPages(FIRST_PAGES);
  };
  const setClassification = (next: ClassificationFilter) => {
    setClassificationState(next);
    setPages(FIRST_PAGES);
  };
  const setPage = (variant: UnitTableVariant, index: number) => setPages((current) => ({ ...current, [variant]: index }));
  const reset = () => {
    setTextState('');
    setClassificationState('All');
    setPages(FIRST_PAGES);
  };

  return { text, classification, pages, setText, setClassification, setPage, reset };
}

export type UnitFilters = ReturnType<typeof useUnitFilters>;
