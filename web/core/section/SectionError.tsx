import type { ReactNode } from 'react';
import { SectionEmptyState } from './SectionEmptyState';

interface Props {
  icon?: ReactNode;
  title: string;
  /** The service's reason, already in the screen's language. */
  reason: string;
  hintAs?: 'p' | 'span';
  retryLabel?: string;
  retrying?: boolean;
  onRetry?: () => void;
}

/** Where the rows could not load: why, and a way to try again where the section offers one. */
export function SectionError({ icon, title, reason, hintAs, retryLabel, retrying = false, onRetry }: Props) {
  return (
    <SectionEmptyState icon={icon} title={title} hint={reason} hintAs={hintAs}>
      {onRetry && retryLabel && (
        <button type="button" className="button button--secondary" disabled={retrying} onClick={onRetry}>
          {retryLabel}
        </button>
      )}
    </SectionEmptyState>
  );
}
