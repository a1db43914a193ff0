import { Search } from 'lucide-react';
import type { ReactNode } from 'react';

export function CommerceEmptyState({ title, text, icon = <Search size={22} aria-hidden="true" /> }: { title: string; text: string; icon?: ReactNode }) {
  return (
    <div className="empty-state">
      <span className="empty-icon">{icon}</span>
      <strong>{title}</strong>
      <p>{text}</p>
    </div>
  );
}
