import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

/** A card of a console page with its titled head; `aside` stands beside the title (counts, notes). */
export function AdminPanel({ icon: Icon, title, aside, children }: { icon?: LucideIcon; title: string; aside?: ReactNode; children: ReactNode }) {
  return (
    <div className="adm-card adm-panel">
      <div className="adm-panel-head">
        <h2>
          {Icon && <Icon size={18} aria-hidden="true" />}
          {title}
        </h2>
        {aside}
      </div>
      {children}
    </div>
  );
}
