import { ChevronDown } from 'lucide-react';

export interface FilterOption {
  value: string;
  label: string;
}

export function InvoiceFilterSelect({ label, value, onChange, options }: { label: string; value: string; onChange: (value: string) => void; options: readonly FilterOption[] }) {
  return (
    <label className="inv-select">
      <select aria-label={label} value={value} onChange={(event) => onChange(event.target.value)}>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
      <ChevronDown size={14} aria-hidden="true" />
    </label>
  );
}
