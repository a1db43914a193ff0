import { FilterSelect, type FilterOption } from '../../../core/section/FilterSelect';

export function RepresentativeFilterSelect({ label, value, onChange, options }: { label: string; value: string; onChange: (value: string) => void; options: readonly FilterOption[] }) {
  return <FilterSelect className="rep-select" label={label} value={value} onChange={onChange} options={options} />;
}
