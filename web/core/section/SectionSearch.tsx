import { Search } from 'lucide-react';

export interface SectionSearchProps {
  /** The section's style hook for the labelled box, e.g. `cus-search`. */
  className: string;
  label: string;
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
  iconSize?: number;
}

/** A section's search box: the input named by its label, with the magnifier before it. */
export function SectionSearch({ className, label, placeholder, value, onChange, iconSize = 16 }: SectionSearchProps) {
  return (
    <label className={className}>
      <Search size={iconSize} aria-hidden="true" />
      <input type="search" aria-label={label} placeholder={placeholder} value={value} onChange={(event) => onChange(event.target.value)} />
    </label>
  );
}
