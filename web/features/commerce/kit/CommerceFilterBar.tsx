import type { ReactNode } from 'react';

export function CommerceFilterBar({ children }: { children: ReactNode }) {
  return <div className="commerce-filters">{children}</div>;
}
