import type { ReactNode } from 'react';

interface SectionHeadingProps {
  eyebrow?: string;
  title: string;
  action?: ReactNode;
}

export function SectionHeading({ eyebrow, title, action }: SectionHeadingProps) {
  return (
    <div className="sf-section-heading">
      <div>
        {eyebrow && <p className="sf-eyebrow">{eyebrow}</p>}
        <h2>{title}</h2>
      </div>
      {action && <div className="sf-section-heading-action">{action}</div>}
    </div>
  );
}
