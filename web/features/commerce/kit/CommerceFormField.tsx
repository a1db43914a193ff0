import type { ReactNode } from 'react';

export function CommerceFormField({ label, hint, wide = false, children }: { label: string; hint?: ReactNode; wide?: boolean; children: ReactNode }) {
  return (
    <label className={wide ? 'form-field wide' : 'form-field'}>
      <span className="form-label">{label}</span>
      {children}
      {hint ? <small className="form-help">{hint}</small> : null}
    </label>
  );
}
