import type { ReactNode } from 'react';

interface Props {
  icon?: ReactNode;
  title: ReactNode;
  hint: ReactNode;
  /** The title's element, as the section's stylesheet expects it. */
  titleAs?: 'strong' | 'h2' | 'h3';
  hintAs?: 'p' | 'span';
  /** Classes besides `empty-state`. */
  className?: string;
  /** The way out: clear the filters, start the first record, try again. */
  children?: ReactNode;
}

/** What a section shows where its table has no rows. */
export function SectionEmptyState({ icon, title, hint, titleAs: Title = 'strong', hintAs: Hint = 'p', className, children }: Props) {
  return (
    <div className={className ? `empty-state ${className}` : 'empty-state'}>
      {icon}
      <Title>{title}</Title>
      <Hint>{hint}</Hint>
      {children}
    </div>
  );
}
