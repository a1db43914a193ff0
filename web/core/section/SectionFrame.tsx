import type { ReactNode } from 'react';
import { PageHeading, type PageHeadingProps } from './PageHeading';

export interface SectionFrameProps {
  /** A `div` where the shell already gives the section its landmark. */
  as?: 'section' | 'div';
  /** The section's own page hook next to `page`, e.g. `cus-page`. */
  className: string;
  heading: Omit<PageHeadingProps, 'children'>;
  /** The section's buttons at the heading's end. */
  actions?: ReactNode;
  children: ReactNode;
}

/** A section's page: the heading every section opens with, then the section's own body. */
export function SectionFrame({ as: Element = 'section', className, heading, actions, children }: SectionFrameProps) {
  return (
    <Element className={`page ${className}`}>
      <PageHeading {...heading}>{actions}</PageHeading>
      {children}
    </Element>
  );
}
