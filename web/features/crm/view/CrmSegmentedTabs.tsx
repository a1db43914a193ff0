import type { LucideIcon } from 'lucide-react';

export interface CrmTabOption<V extends string> {
  value: V;
  label: string;
  icon?: LucideIcon;
  count?: number;
}

interface CrmSegmentedTabsProps<V extends string> {
  value: V;
  onChange: (value: V) => void;
  options: readonly CrmTabOption<V>[];
}

export function CrmSegmentedTabs<V extends string>({ value, onChange, options }: CrmSegmentedTabsProps<V>) {
  return (
    <div className="crm-tabs" role="tablist">
      {options.map(({ value: optionValue, label, icon: Icon, count }) => {
        const selected = optionValue === value;
        return (
          <button
            key={optionValue}
            type="button"
            role="tab"
            aria-selected={selected}
            className={selected ? 'crm-tab is-active' : 'crm-tab'}
            onClick={() => onChange(optionValue)}
          >
            {Icon && <Icon size={14} aria-hidden="true" />}
            {label}
            {count !== undefined && <span className="crm-tab-count">{count}</span>}
          </button>
        );
      })}
    </div>
  );
}
