import { Plus } from 'lucide-react';
import type { FormEvent, ReactNode } from 'react';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { FIELD } from '../../../../core/classic/classicPageStyles';
import { fieldLook } from '../page/classicAccountingLooks';

interface BookAddRowProps {
  /** Placeholder and accessible name of the name field. */
  fieldName: string;
  buttonLabel: string;
  name: string;
  onName: (name: string) => void;
  error: string | null;
  adding: boolean;
  onAdd: () => void;
  /** Fields beside the name, such as the account type. */
  children?: ReactNode;
}

/** Submits on Enter or with its button. */
export function BookAddRow({ fieldName, buttonLabel, name, onName, error, adding, onAdd, children }: BookAddRowProps) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onAdd();
  };
  return (
    <form className="flex flex-col gap-1 rounded-xl border border-slate-200 bg-white p-4 shadow-sm" noValidate onSubmit={submit}>
      <div className="flex flex-wrap items-start gap-3">
        <input className={`${fieldLook(FIELD, error)} max-w-sm flex-1`} placeholder={fieldName} aria-label={fieldName} value={name} onChange={(event) => onName(event.target.value)} />
        {children}
        <button type="submit" className={PRIMARY_BUTTON} disabled={adding}>
          <Plus size={16} aria-hidden="true" />
          {adding ? 'Adding...' : buttonLabel}
        </button>
      </div>
      {error && <p className="text-xs text-red-600">{error}</p>}
    </form>
  );
}
