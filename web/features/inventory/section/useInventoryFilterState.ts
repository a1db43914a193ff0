import { useState } from 'react';
import { updatedRangeStart, type UpdatedRange } from './updatedRanges';
import type { InventoryQueryState } from './useInventoryQuery';

/** The "updated" range the list filters by, and the clearing of every filter with it. */
export function useInventoryFilterState(list: InventoryQueryState) {
  const [updatedRange, setUpdatedRange] = useState<UpdatedRange>('any');

  const chooseRange = (range: UpdatedRange) => {
    setUpdatedRange(range);
    list.setFilters({ ...list.filters, from: updatedRangeStart(range), to: '' });
  };
  const clearFilters = () => {
    list.setTab('All');
    setUpdatedRange('any');
    list.reset();
  };
  const showClearFilters =
    list.query.trim() !== '' ||
    list.tab !== 'All' ||
    list.filters.categoryId !== 'All' ||
    list.filters.location !== 'All' ||
    updatedRange !== 'any' ||
    list.skus !== null;

  return { updatedRange, setUpdatedRange, chooseRange, clearFilters, showClearFilters };
}
