import { Search } from 'lucide-react';
import type { ReactNode } from 'react';

export function CrmFilterBar({ children }: { children: ReactNode }) {
  return <div className="crm-filter-bar">{children}</div>;
}

interface CrmSearchFieldProps {
  value: string;
  onChange: (value: string) => void;
  placeholder: string;
}

export function CrmSearchField({ value, onChange, placeholder }: CrmSearchFieldProps) {
  return (
    <label className="crm-search-field">
      <Search size={15} aria-hidden="true" />
      <input type="search" value={value} placeholder={placeholder} aria-label={placeholder} onChange={(event) => onChange(event.target.value)} />
    </label>
  );
}

export type CrmOption = string | { value: string; label: string };

interface CrmSelectProps {
  value: string;
  onChange: (value: string) => void;
  options: readonly CrmOption[];
  label: string;
}

const optionOf = (option: CrmOption) => (typeof option === 'string' ? { value: option, label: option } : option);

export function CrmSelect({ value, onChange, options, label }: CrmSelectProps) {
  return (
    <select className="crm-select" value={value} aria-label={label} onChange={(event) => onChange(event.target.value)}>
      {options.map(optionOf).map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
