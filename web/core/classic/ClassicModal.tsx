import type { ReactNode } from 'react';

interface ClassicModalProps {
  title: string;
  children: ReactNode;
  footer?: ReactNode;
  wide?: boolean;
  className?: string;
}

/** A modal frame of the older screens, left out of print media. */
export function ClassicModal({ title, children, footer, wide = false, className = '' }: ClassicModalProps) {
  return (
    <div className={`fixed inset-0 z-50 flex items-center justify-center bg-slate-900/50 p-4 print:hidden ${className}`}>
      <div
        role="dialog"
        aria-modal="true"
        aria-label={title}
        className={`flex max-h-[90vh] w-full flex-col overflow-hidden rounded-xl bg-white shadow-xl ${wide ? 'max-w-4xl' : 'max-w-lg'}`}
      >
        <div className="flex flex-col gap-4 overflow-y-auto p-6">{children}</div>
        {footer && <div className="flex flex-wrap items-center justify-end gap-3 border-t border-slate-200 px-6 py-4">{footer}</div>}
      </div>
    </div>
  );
}
