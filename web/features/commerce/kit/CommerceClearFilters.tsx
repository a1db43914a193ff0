export function CommerceClearFilters({ onClear }: { onClear: () => void }) {
  return (
    <button type="button" className="commerce-button ghost" title="Clear all filters" onClick={onClear}>
      Clear filters
    </button>
  );
}
