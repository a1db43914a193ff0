import type { ReactNode } from 'react';

/** A label over its control, with an optional hint under it. */
export function DesignControl({ label, hint, children }: { label: ReactNode; hint?: ReactNode; children: ReactNode }) {
  return (
    <div className="dz-control">
      <span className="form-label">{label}</span>
      {children}
      {hint ? <small className="form-help">{hint}</small> : null}
    </div>
  );
}
