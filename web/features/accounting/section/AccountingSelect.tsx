import { FilterSelect, type FilterOption } from '../../../core/section/FilterSelect';

export interface AccountingSelectProps {
  label: string;
  value: string;
  options: readonly FilterOption[];
  onChange: (value: string) => void;
}

/** A filter of the accounting tabs: its name above the list. */
export function AccountingSelect({ label, value, options, onChange }: AccountingSelectProps) {
  return (
    <div className="acc-select">
      <span aria-hidden="true">{label}</span>
      <FilterSelect className="acc-select-box" label={label} value={value} options={options} onChange={onChange} />
    </div>
  );
}
