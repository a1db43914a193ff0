import { RefreshCw, TriangleAlert } from 'lucide-react';
import type { ReactNode } from 'react';

interface Props {
  /** The section's own banner class. */
  className: string;
  iconSize: number;
  retryLabel: string;
  onRetry: () => void;
  /** What failed, already in the screen's language. */
  children: ReactNode;
}

/** A read that failed, shown above what the section still has, with a way to read again. */
export function SectionRetryBanner({ className, iconSize, retryLabel, onRetry, children }: Props) {
  return (
    <div className={className} role="alert">
      <TriangleAlert size={iconSize} aria-hidden="true" />
      {children}
      <button type="button" className="button button--secondary button--sm" onClick={onRetry}>
        <RefreshCw size={14} aria-hidden="true" />
        {retryLabel}
      </button>
    </div>
  );
}
