import type { ReactNode } from 'react';

export interface SegmentOption<T extends string> {
  value: T;
  label: string;
  icon?: ReactNode;
  count?: number;
}

export function CommerceSegmented<T extends string>({ value, onChange, options, label }: { value: T; onChange: (value: T) => void; options: readonly SegmentOption<T>[]; label?: string }) {
  return (
    <div className="commerce-segmented" role="tablist" aria-label={label}>
      {options.map((option) => {
        const active = option.value === value;
        return (
          <button key={option.value} type="button" role="tab" aria-selected={active} className={active ? 'active' : undefined} onClick={() => onChange(option.value)}>
            {option.icon}
            <span>{option.label}</span>
            {option.count !== undefined ? <span className="segment-count">{option.count}</span> : null}
          </button>
        );
      })}
    </div>
  );
}
