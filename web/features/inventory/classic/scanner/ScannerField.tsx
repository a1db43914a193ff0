import type { ReactNode } from 'react';

export const SCANNER_INPUT = 'w-full rounded-lg border border-slate-300 px-3 py-2 text-sm';

interface ScannerFieldProps {
  id: string;
  label: string;
  optional?: boolean;
  error?: string;
  children: ReactNode;
}

/** A labelled input of the scanner's forms, with its own alert under it. */
export function ScannerField({ id, label, optional = false, error, children }: ScannerFieldProps) {
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700">
        {label}
        {optional && <span className="ml-1 font-normal text-slate-400">(optional)</span>}
      </label>
      {children}
      {error && (
        <p id={`${id}-error`} role="alert" className="text-xs text-red-600">
          {error}
        </p>
      )}
    </div>
  );
}
