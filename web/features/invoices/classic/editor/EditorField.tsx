import type { InputHTMLAttributes, ReactNode } from 'react';

interface EditorFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'onChange'> {
  label: string;
  required?: boolean;
  error?: string;
  hint?: ReactNode;
  onValue: (value: string) => void;
  /** Number-like fields select their content on focus. */
  selectOnFocus?: boolean;
}

export function EditorField({ label, required, error, hint, onValue, selectOnFocus, className, ...input }: EditorFieldProps) {
  return (
    <label className={`relative flex flex-col gap-1 text-sm font-medium text-slate-700 ${className ?? ''}`}>
      <span>
        {label}
        {required && <span className="text-red-600"> *</span>}
      </span>
      <input
        {...input}
        aria-invalid={error ? true : undefined}
        className={`rounded-lg border px-3 py-2 text-sm font-normal ${error ? 'border-red-500' : 'border-slate-300'}`}
        onChange={(event) => onValue(event.target.value)}
        onFocus={(event) => {
          if (selectOnFocus) event.target.select();
          input.onFocus?.(event);
        }}
      />
      {error ? <span className="text-xs text-red-600">{error}</span> : hint && <span className="text-xs font-normal text-slate-500">{hint}</span>}
    </label>
  );
}
