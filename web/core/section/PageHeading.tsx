import type { ReactNode } from 'react';

export interface PageHeadingProps {
  eyebrow: string;
  title: string;
  subtitle: string;
  /** More lines under the subtitle. */
  details?: ReactNode;
  /** The section's buttons, at the heading's end. */
  children?: ReactNode;
}

/** The heading every suite section opens with. */
export function PageHeading({ eyebrow, title, subtitle, details, children }: PageHeadingProps) {
  return (
    <div className="page-heading">
      <div>
        <p className="eyebrow">{eyebrow}</p>
        <h1>{title}</h1>
        <p>{subtitle}</p>
        {details}
      </div>
      {children && <div className="page-actions">{children}</div>}
    </div>
  );
}
