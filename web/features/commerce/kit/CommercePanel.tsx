import type { ReactNode } from 'react';

export function CommercePanel({ title, action, className, children }: { title: string; action?: ReactNode; className?: string; children: ReactNode }) {
  return (
    <section className={className ? `commerce-panel ${className}` : 'commerce-panel'}>
      <div className="commerce-panel-title">
        <h2>{title}</h2>
        {action}
      </div>
      {children}
    </section>
  );
}
