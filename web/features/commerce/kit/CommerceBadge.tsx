import type { ReactNode } from 'react';
import type { BadgeTone } from '../model/siteStatus';

export function CommerceBadge({ tone, children }: { tone: BadgeTone; children: ReactNode }) {
  return (
    <span className={`commerce-badge tone-${tone}`}>
      <span className="badge-dot" aria-hidden="true" />
      {children}
    </span>
  );
}
