import type { ReactNode } from 'react';
import { CrmEmptyState } from '../view/CrmEmptyState';

interface DetailSectionProps {
  title: string;
  action?: { label: string; onClick: () => void };
  empty?: { title: string; text: string };
  children?: ReactNode;
}

/** A titled list of a detail view, with its empty state when `empty` is given. */
export function DetailSection({ title, action, empty, children }: DetailSectionProps) {
  return (
    <section className="crm-detail-section" aria-label={title}>
      <div className="crm-detail-section-head">
        <h3>{title}</h3>
        {action && (
          <button type="button" className="crm-button" onClick={action.onClick}>
            {action.label}
          </button>
        )}
      </div>
      {empty ? <CrmEmptyState title={empty.title} text={empty.text} /> : <div className="crm-record-list">{children}</div>}
    </section>
  );
}
