import { ChevronDown } from 'lucide-react';

export type CommerceSelectOption = string | { value: string; label: string };

export function CommerceSelect({ value, onChange, options, label }: { value: string; onChange: (value: string) => void; options: readonly CommerceSelectOption[]; label?: string }) {
  return (
    <span className="select-control">
      <select value={value} aria-label={label} onChange={(event) => onChange(event.target.value)}>
        {options.map((option) => {
          const { value: optionValue, label: optionLabel } = typeof option === 'string' ? { value: option, label: option } : option;
          return (
            <option key={optionValue} value={optionValue}>
              {optionLabel}
            </option>
          );
        })}
      </select>
      <ChevronDown size={15} aria-hidden="true" />
    </span>
  );
}
