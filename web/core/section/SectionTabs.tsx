import type { SectionTab } from './SectionTab';

export interface SectionTabsProps<Value extends string> {
  /** The section's style hook for the row, e.g. `cus-segmented`. */
  className: string;
  label: string;
  tabs: readonly SectionTab<Value>[];
  selected: Value;
  onSelect: (value: Value) => void;
  /** `b`: a bold figure after a space; `span`: a figure the section's sheet sets apart. */
  countAs?: 'b' | 'span';
  countClassName?: string;
}

/** A section's row of tabs, each with how many rows it holds. */
export function SectionTabs<Value extends string>({ className, label, tabs, selected, onSelect, countAs = 'b', countClassName }: SectionTabsProps<Value>) {
  return (
    <div className={className} role="tablist" aria-label={label}>
      {tabs.map((tab) => (
        <button
          key={tab.value}
          type="button"
          role="tab"
          aria-selected={selected === tab.value}
          className={selected === tab.value ? 'active' : undefined}
          title={tab.title}
          onClick={() => onSelect(tab.value)}
        >
          {tab.count === undefined ? (
            tab.label
          ) : countAs === 'b' ? (
            <>
              {tab.label} <b className={countClassName}>{tab.count}</b>
            </>
          ) : (
            <>
              {tab.label}
              <span className={countClassName}>{tab.count}</span>
            </>
          )}
        </button>
      ))}
    </div>
  );
}
