import type { ReactNode } from 'react';
import { CELL, TABLE, TABLE_HEAD } from './auditPageStyles';

/** A table of the audit page under its headings, scrolling sideways when the window is narrow. */
export function AuditTable({ headings, children }: { headings: string[]; children: ReactNode }) {
  return (
    <div className="mt-3 overflow-x-auto">
      <table className={TABLE}>
        <thead className={TABLE_HEAD}>
          <tr>
            {headings.map((heading) => (
              <th key={heading} className={CELL}>
                {heading}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>{children}</tbody>
      </table>
    </div>
  );
}
