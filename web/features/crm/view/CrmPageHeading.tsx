import type { ReactNode } from 'react';

interface CrmPageHeadingProps {
  eyebrow: string;
  title: string;
  description: string;
  actions?: ReactNode;
}

export function CrmPageHeading({ eyebrow, title, description, actions }: CrmPageHeadingProps) {
  return (
    <header className="crm-page-heading">
      <div>
        <p className="crm-eyebrow">{eyebrow}</p>
        <h1>{title}</h1>
        <p className="crm-muted">{description}</p>
      </div>
      {actions && <div className="crm-page-actions">{actions}</div>}
    </header>
  );
}
