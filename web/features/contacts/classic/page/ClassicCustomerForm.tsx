import type { ClassicCustomerFields } from '../api/ClassicCustomer';

interface Props {
  editing: boolean;
  fields: ClassicCustomerFields;
  errors: Partial<Record<'name' | 'email', string>>;
  saving: boolean;
  onChange: (fields: ClassicCustomerFields) => void;
  onSave: () => void;
  onCancel: () => void;
}

const INPUT = 'w-full rounded-lg border border-slate-300 px-3 py-2 text-sm';

export function ClassicCustomerForm({ editing, fields, errors, saving, onChange, onSave, onCancel }: Props) {
  const field = (name: keyof ClassicCustomerFields, label: string, placeholder: string, required = false) => {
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
      <h2 className="text-lg font-semibold">{editing ? 'Edit Customer' : 'New Customer'}</h2>
      <div className="grid gap-4 md:grid-cols-2">
        {field('name', 'Name', 'Customer name', true)}
        {field('email', 'Email', 'customer@example.com', true)}
        {field('phone', 'Phone', '(555) 123-4567')}
        {field('address', 'Address', '123 Main St, Springfield')}
      </div>
      {field('notes', 'Notes', 'Internal notes (not shown on invoices)')}
      <div className="flex gap-3">
        <button type="submit" className="rounded-lg bg-primary px-4 py-2 text-sm font-semibold text-white disabled:opacity-60" disabled={saving}>
          {saving ? 'Saving…' : editing ? 'Update Customer' : 'Save Customer'}
        </button>
        <button type="button" className="rounded-lg border border-slate-300 px-4 py-2 text-sm" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </form>
  );
}
