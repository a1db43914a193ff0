import type { ReactNode } from 'react';

export interface SectionFilterBarProps {
  /** The section's style hooks for the bar and its count, e.g. `cus-filters` and `cus-result-count`. */
  className: string;
  countClassName: string;
  /** The count text, already worded by the section ("12 customers"). */
  resultCount: string;
  /** The search, selects and reset, in their order. */
  children: ReactNode;
}

/** The bar above a section's table: its filters, then how many rows they leave. */
export function SectionFilterBar({ className, countClassName, resultCount, children }: SectionFilterBarProps) {
  return (
    <div className={className}>
      {children}
      <span className={countClassName}>{resultCount}</span>
    </div>
  );
}
