import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

interface AuthFieldProps {
  id: string;
  label: string;
  icon: LucideIcon;
  /** A control at the right end of the label line. */
  action?: ReactNode;
  children: ReactNode;
}

export function AuthField({ id, label, icon: Icon, action, children }: AuthFieldProps) {
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-center justify-between gap-2">
        <label htmlFor={id} className="text-sm font-medium">
          {label}
        </label>
        {action}
      </div>
      <div className="relative">
        <Icon size={16} aria-hidden="true" className="pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 text-slate-400" />
        {children}
      </div>
    </div>
  );
}
