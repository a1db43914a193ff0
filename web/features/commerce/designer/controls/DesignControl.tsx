import type { ReactNode } from 'react';

/** A label over its control, with an optional hint under it. */
export function DesignControl({ label, hint, wide = false, children }: { label: ReactNode; hint?: ReactNode; wide?: boolean; children: ReactNode }) {
  return (
    <div className={wide ? 'dz-control wide' : 'dz-control'}>
      <span className="form-label">{label}</span>
      {children}
      {hint ? <small className="form-help">{hint}</small> : null}
    </div>
  );
}
