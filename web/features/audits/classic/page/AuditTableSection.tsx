import type { ReactNode } from 'react';
import { PANEL, PANEL_TITLE } from '../../../../core/classic/classicPageStyles';
import { MUTED_NOTE } from './auditPageStyles';
import { AuditTable } from './AuditTable';

interface AuditTableSectionProps {
  title: string;
  total: number;
  shown: number;
  headings: string[];
  children: ReactNode;
  footer?: ReactNode;
}

/** A titled table of the session view, with the count before filtering in the title. */
export function AuditTableSection({ title, total, shown, headings, children, footer }: AuditTableSectionProps) {
  const id = `audit-section-${title.toLowerCase().replace(/ /g, '-')}`;
  return (
    <section id={id} aria-labelledby={`${id}-title`} className={PANEL}>
      <h2 id={`${id}-title`} className={PANEL_TITLE}>
        {title} ({total})
      </h2>
      {total === 0 ? (
        <p className={`${MUTED_NOTE} mt-2`}>No entries.</p>
      ) : shown === 0 ? (
        <p className={`${MUTED_NOTE} mt-2`}>No rows match the current filters.</p>
      ) : (
        <AuditTable headings={headings}>{children}</AuditTable>
      )}
      {shown > 0 && footer}
    </section>
  );
}
