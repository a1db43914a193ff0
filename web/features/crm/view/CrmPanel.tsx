import { useId, type ReactNode } from 'react';

interface CrmPanelProps {
  title: string;
  action?: ReactNode;
  children: ReactNode;
}

export function CrmPanel({ title, action, children }: CrmPanelProps) {
  const headingId = useId();
  return (
    <section className="crm-panel" aria-labelledby={headingId}>
      <div className="crm-panel-head">
        <h2 id={headingId}>{title}</h2>
        {action}
      </div>
      <div className="crm-panel-body">{children}</div>
    </section>
  );
}
