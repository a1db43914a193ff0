import { useId, type ReactNode } from 'react';

interface StatisticsPanelProps {
  /** The panel's own hook next to `stats-panel`. */
  className: string;
  title: string;
  description: string;
  /** At the heading's end. */
  actions?: ReactNode;
  children: ReactNode;
}

/** One titled panel of the section, named by its heading. */
export function StatisticsPanel({ className, title, description, actions, children }: StatisticsPanelProps) {
  const titleId = useId();
  return (
    <section className={`panel stats-panel ${className}`} aria-labelledby={titleId}>
      <header className={`stats-panel-head${actions ? ' stats-panel-head--actions' : ''}`}>
        <div>
          <h2 id={titleId}>{title}</h2>
          <p>{description}</p>
        </div>
        {actions}
      </header>
      {children}
    </section>
  );
}
