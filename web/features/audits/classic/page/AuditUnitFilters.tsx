import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';
import type { ClassificationFilter } from './auditUnitRows';
import type { UnitFilters } from './useUnitFilters';

const CLASSIFICATIONS: ClassificationFilter[] = ['All', 'Verified', 'Missing', 'Unaccounted'];

export function AuditUnitFilters({ filters, noneMatch }: { filters: UnitFilters; noneMatch: boolean }) {
  return (
    <div className="flex flex-col gap-2">
      <div className="flex flex-wrap items-end gap-3">
        <label className={`${FIELD_LABEL} flex-1`}>
          Search units
          <input
            className={FIELD}
            maxLength={100}
            placeholder="Store serial, SKU, or product"
            value={filters.text}
            onChange={(event) => filters.setText(event.target.value)}
          />
        </label>
        <label className={FIELD_LABEL}>
          Classification
          <select aria-label="Classification" className={FIELD} value={filters.classification} onChange={(event) => filters.setClassification(event.target.value as ClassificationFilter)}>
            {CLASSIFICATIONS.map((value) => (
              <option key={value} value={value}>
                {value}
              </option>
            ))}
          </select>
        </label>
      </div>
      {noneMatch && <p className="text-sm text-slate-500">No units match the current filters.</p>}
    </div>
  );
}
