import type { ReactNode } from 'react';

export const inputClass = (error?: string) =>
  `w-full rounded-lg border px-3 py-2 text-sm disabled:bg-slate-100 ${error ? 'border-red-500' : 'border-slate-300'}`;

interface EditorFieldProps {
  id: string;
  label: string;
  required?: boolean;
  error?: string;
  children: ReactNode;
  notes?: ReactNode;
}

/** A labelled field of the older product form, with its notes and its error under it. */
export function EditorField({ id, label, required = false, error, children, notes }: EditorFieldProps) {
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700">
        {label}
        {required && (
          <span aria-hidden="true" className="ml-0.5 text-red-600">
            *
          </span>
        )}
      </label>
      {children}
      {notes}
      {error && <p className="text-xs text-red-600">{error}</p>}
    </div>
  );
}

export function EditorCard({ title, children }: { title?: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-4 rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      {title && <h2 className="font-semibold text-slate-800">{title}</h2>}
      {children}
    </section>
  );
}
