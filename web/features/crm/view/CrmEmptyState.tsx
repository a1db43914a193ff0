import { Search } from 'lucide-react';

export function CrmEmptyState({ title, text }: { title: string; text: string }) {
  return (
    <div className="crm-empty">
      <Search size={22} aria-hidden="true" />
      <strong>{title}</strong>
      <p>{text}</p>
    </div>
  );
}
