import { AlertTriangle, Info, X } from 'lucide-react';
import type { ReactNode } from 'react';

export type AlertTone = 'info' | 'warning' | 'danger';

export function CommerceAlert({ tone, children, onDismiss }: { tone: AlertTone; children: ReactNode; onDismiss?: () => void }) {
  const polite = tone === 'info';
  return (
    <div className={`commerce-alert ${tone}`} role={polite ? 'status' : 'alert'}>
      {polite ? <Info size={16} aria-hidden="true" /> : <AlertTriangle size={16} aria-hidden="true" />}
      <div className="alert-message">{children}</div>
      {onDismiss ? (
        <button type="button" className="alert-dismiss" aria-label="Dismiss" onClick={onDismiss}>
          <X size={14} aria-hidden="true" />
        </button>
      ) : null}
    </div>
  );
}
