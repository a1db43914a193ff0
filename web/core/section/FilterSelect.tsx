import { ChevronDown } from 'lucide-react';

export interface FilterOption {
  value: string;
  label: string;
}

export interface FilterSelectProps {
  /** The section's style hook for the labelled box, e.g. `inventory-select`. */
  className: string;
  label: string;
  value: string;
  onChange: (value: string) => void;
  options: readonly FilterOption[];
  iconSize?: number;
}

/** A section's filter or sort list: a native select named by its label, with the chevron drawn over it. */
export function FilterSelect({ className, label, value, onChange, options, iconSize = 14 }: FilterSelectProps) {
  return (
    <label className={className}>
      <select aria-label={label} value={value} onChange={(event) => onChange(event.target.value)}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ChevronDown size={iconSize} aria-hidden="true" />
    </label>
  );
}
