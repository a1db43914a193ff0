import type { ClassicContactFields } from './ClassicContact';
import type { ClassicContactPageKind, ClassicFieldErrors } from './ClassicContactPageKind';

interface Props {
  kind: ClassicContactPageKind;
  editing: boolean;
  fields: ClassicContactFields;
  errors: ClassicFieldErrors;
  saving: boolean;
  onChange: (fields: ClassicContactFields) => void;
  onSave: () => void;
  onCancel: () => void;
}

const INPUT = 'w-full rounded-lg border border-slate-300 px-3 py-2 text-sm';

export function ClassicContactForm({ kind, editing, fields, errors, saving, onChange, onSave, onCancel }: Props) {
  const field = (name: keyof ClassicContactFields, label: string, placeholder: string, required = false) => {
    const error = name === 'name' || name === 'email' ? errors[name] : undefined;
    return (
      <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
        <span>
          {label}
          {required && <span className="text-red-600"> *</span>}
        </span>
        {name === 'notes' ? (
          <textarea className={INPUT} rows={2} placeholder={placeholder} value={fields.notes} onChange={(event) => onChange({ ...fields, notes: event.target.value })} />
        ) : (
          <input className={INPUT} placeholder={placeholder} value={fields[name]} aria-invalid={error ? true : undefined} onChange={(event) => onChange({ ...fields, [name]: event.target.value })} />
        )}
        {error && <small className="text-xs text-red-600">{error}</small>}
      </label>
    );
  };
  return (
    <form
      className="flex flex-col gap-4 rounded-xl border border-slate-200 bg-white p-6"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        onSave();
      }}
    >
      <h2 className="text-lg font-semibold">{editing ? `Edit ${kind.noun}` : `New ${kind.noun}`}</h2>
      <div className="grid gap-4 md:grid-cols-2">
        {field('name', 'Name', kind.namePlaceholder, true)}
        {field('email', 'Email', kind.emailPlaceholder, kind.emailRequired)}
        {field('phone', 'Phone', '(555) 123-4567')}
        {kind.addressPlaceholder !== null && field('address', 'Address', kind.addressPlaceholder)}
      </div>
      {field('notes', 'Notes', 'Internal notes (not shown on invoices)')}
      <div className="flex gap-3">
        <button type="submit" className="rounded-lg bg-accent-teal px-4 py-2 text-sm font-semibold text-white disabled:opacity-60" disabled={saving}>
          {saving ? 'Saving…' : editing ? `Update ${kind.noun}` : `Save ${kind.noun}`}
        </button>
        <button type="button" className="rounded-lg border border-slate-300 px-4 py-2 text-sm" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </form>
  );
}
