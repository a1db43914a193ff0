import { X } from 'lucide-react';
import type { ReactNode } from 'react';

export interface SectionDrawerHeaderProps {
  className: string;
  closeClassName: string;
  closeLabel: string;
  onClose: () => void;
  /** The section's own heading: its icon, title and badges; the close button follows it. */
  children: ReactNode;
}

/** A drawer's heading row, ending in its close button. */
export function SectionDrawerHeader({ className, closeClassName, closeLabel, onClose, children }: SectionDrawerHeaderProps) {
  return (
    <header className={className}>
      {children}
      <button type="button" className={closeClassName} aria-label={closeLabel} onClick={onClose}>
        <X size={18} aria-hidden="true" />
      </button>
    </header>
  );
}
