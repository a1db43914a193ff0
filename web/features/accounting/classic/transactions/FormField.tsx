import type { ReactNode } from 'react';
import { FIELD_LABEL } from '../../../../core/classic/classicPageStyles';

/** A labelled field of the transaction form, its check's text under it and outside the field's name. */
export function FormField({ label, error, children }: { label: string; error?: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <label className={FIELD_LABEL}>
        {label}
        {children}
      </label>
      {error && <p className="text-xs text-red-600">{error}</p>}
    </div>
  );
}
