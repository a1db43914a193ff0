import type { ReactNode } from 'react';
import { PRIMARY_BUTTON, SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { FIELD } from '../../../../core/classic/classicPageStyles';
import { totalsLine, type RecordTotal } from '../model/recordTotals';
import { fieldLook } from '../page/classicAccountingLooks';

interface BookRowProps {
  /** "account" or "category", for the buttons' names. */
  noun: string;
  name: string;
  isDefault: boolean;
  total: RecordTotal;
  onRecord?: () => void;
  onEdit: () => void;
  onDelete: () => void;
}

export function BookRow({ noun, name, isDefault, total, onRecord, onEdit, onDelete }: BookRowProps) {
  return (
    <li className="flex flex-wrap items-center justify-between gap-3 py-3">
      <div className="min-w-0">
        <p className="font-medium text-slate-900">
          {name}
          {isDefault && <span className="ml-2 text-xs font-normal text-slate-500">(default)</span>}
        </p>
        <p className="text-xs text-slate-500">{totalsLine(total)}</p>
      </div>
      <div className="flex gap-2">
        {onRecord && (
          <button type="button" className={SMALL_BUTTON} aria-label={`Record transaction for ${name}`} onClick={onRecord}>
            Record
          </button>
        )}
        <button type="button" className={SMALL_BUTTON} aria-label={`Edit ${noun} ${name}`} onClick={onEdit}>
          Edit
        </button>
        <button type="button" className={SMALL_BUTTON} aria-label={`Delete ${noun} ${name}`} onClick={onDelete}>
          Delete
        </button>
      </div>
    </li>
  );
}

interface BookEditRowProps {
  noun: string;
  name: string;
  onName: (name: string) => void;
  error: string | null;
  onSave: () => void;
  onCancel: () => void;
  children?: ReactNode;
}

/** Edited in place; no sending mark, and Enter does nothing. */
export function BookEditRow({ noun, name, onName, error, onSave, onCancel, children }: BookEditRowProps) {
  return (
    <li className="flex flex-col gap-1 py-3">
      <div className="flex flex-wrap items-center gap-3">
        <input className={`${fieldLook(FIELD, error)} max-w-sm flex-1`} aria-label={`Edit ${noun} name`} value={name} onChange={(event) => onName(event.target.value)} />
        {children}
        <button type="button" className={PRIMARY_BUTTON} onClick={onSave}>
          Save
        </button>
        <button type="button" className={SECONDARY_BUTTON} onClick={onCancel}>
          Cancel
        </button>
      </div>
      {error && <p className="text-xs text-red-600">{error}</p>}
    </li>
  );
}
