import { ChevronDown } from 'lucide-react';

export interface ChevronSelectProps {
  /** The wrapper's class, which styles the select and places the chevron. */
  className: string;
  label: string;
  value: string;
  onChange: (value: string) => void;
  options: readonly { value: string; label: string }[];
}

/** A native select without its own arrow, labelled for assistive technology, with a chevron drawn over it. */
export function ChevronSelect({ className, label, value, onChange, options }: ChevronSelectProps) {
  return (
    <label className={className}>
      <select aria-label={label} value={value} onChange={(event) => onChange(event.target.value)}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ChevronDown size={15} aria-hidden="true" />
    </label>
  );
}
