import type { ReactNode } from 'react';

export interface MetricRowProps {
  /** A `section` where the row is a landmark of its own. */
  as?: 'div' | 'section';
  /** The section's own hook next to `metrics`. */
  className?: string;
  busy?: boolean;
  children: ReactNode;
}

/** The row of summary cards under a section's heading. */
export function MetricRow({ as: Element = 'div', className, busy, children }: MetricRowProps) {
  return (
    <Element className={className ? `metrics ${className}` : 'metrics'} aria-busy={busy}>
      {children}
    </Element>
  );
}
