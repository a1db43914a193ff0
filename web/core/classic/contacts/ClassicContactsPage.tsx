import { Plus, Search } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useRowsInView } from '../../section/useRowsInView';
import type { ClassicContact, ClassicContactFields } from './ClassicContact';
import { ClassicContactForm } from './ClassicContactForm';
import type { ClassicContactPageKind, ClassicFieldErrors } from './ClassicContactPageKind';
import { DeleteContactDialog } from './DeleteContactDialog';
import { failureMessage } from './failureMessage';
import { useDebouncedContacts } from './useDebouncedContacts';

const EMPTY: ClassicContactFields = { name: '', email: '', phone: '', address: '', notes: '' };
const SUCCESS_MS = 3000;

const shown = (value: string) => value || '—';

/** One of the twin older pages (customers, representatives): saved records for quick invoice creation. */
export function ClassicContactsPage({ kind }: { kind: ClassicContactPageKind }) {
  const noun = kind.noun.toLowerCase();
  const [search, setSearch] = useState('');
  const { contacts, loading, error, setError, reload } = useDebouncedContacts(search, kind.list, `Failed to load ${noun}s`);
  // A big store's directory holds thousands: its rows are drawn as they come into view.
  const inView = useRowsInView(contacts);
  const [success, setSuccess] = useState<string | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [editingId, setEditingId] = useState<string | null>(null);
  const [fields, setFields] = useState<ClassicContactFields>(EMPTY);
  const [fieldErrors, setFieldErrors] = useState<ClassicFieldErrors>({});
  const [saving, setSaving] = useState(false);
  const [deleteId, setDeleteId] = useState<string | null>(null);
  const hasAddress = kind.addressPlaceholder !== null;
  const columns = hasAddress ? 5 : 4;

  useEffect(() => {
    if (!success) return;
    const timer = setTimeout(() => setSuccess(null), SUCCESS_MS);
    return () => clearTimeout(timer);
  }, [success]);

  const openForm = (contact: ClassicContact | null) => {
    setEditingId(contact?.id ?? null);
    setFields(contact ? { name: contact.name, email: contact.email, phone: contact.phone, address: contact.address, notes: contact.notes } : EMPTY);
    setFieldErrors({});
    setFormOpen(true);
  };
  const closeForm = () => {
    setFormOpen(false);
    setEditingId(null);
    setFields(EMPTY);
    setFieldErrors({});
  };

  const save = async () => {
    const errors = kind.validate(fields);
    setFieldErrors(errors);
    if (Object.keys(errors).length > 0) return;
    setSaving(true);
    setError(null);
    try {
      await kind.save(editingId, fields);
      setSuccess(editingId ? `${kind.noun} updated successfully` : `${kind.noun} created successfully`);
      closeForm();
      void reload();
    } catch (failure) {
      setError(failureMessage(failure, `Failed to save ${noun}`));
    } finally {
      setSaving(false);
    }
  };

  const confirmDelete = async () => {
    if (!deleteId) return;
    try {
      await kind.remove(deleteId);
      setSuccess(`${kind.noun} deleted`);
      setDeleteId(null);
      void reload();
    } catch (failure) {
      setError(failureMessage(failure, `Failed to delete ${noun}`));
    }
  };

  return (
    <div className="flex flex-col gap-6">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-primary-darkest">{kind.noun}s</h1>
          <p className="text-sm text-slate-600">{kind.subtitle}</p>
        </div>
        <button type="button" className="inline-flex items-center gap-2 rounded-lg bg-accent-teal px-4 py-2 text-sm font-semibold text-white" onClick={() => openForm(null)}>
          <Plus size={16} aria-hidden="true" />
          Add {kind.noun}
        </button>
      </header>

      {success && (
        <p role="status" className="rounded-lg border border-green-200 bg-green-50 px-4 py-3 text-sm text-green-800">
          {success}
        </p>
      )}
      {error && (
        <p role="alert" className="rounded-lg border border-red-200 bg-red-50 px-4 py-3 text-sm text-red-700">
          {error}
        </p>
      )}

      {formOpen && (
        <ClassicContactForm kind={kind} editing={editingId !== null} fields={fields} errors={fieldErrors} saving={saving} onChange={setFields} onSave={() => void save()} onCancel={closeForm} />
      )}

      <label className="relative flex items-center">
        <Search size={16} className="absolute left-3 text-slate-400" aria-hidden="true" />
        <input
          type="search"
          className="w-full rounded-lg border border-slate-300 py-2 pl-9 pr-3 text-sm"
          placeholder={`Search ${noun}s by name...`}
          aria-label={`Search ${noun}s by name`}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </label>

      <div className="overflow-hidden rounded-xl border border-slate-200 bg-white">
        <table className="w-full text-left text-sm">
          <thead className="bg-slate-50 text-xs uppercase text-slate-500">
            <tr>
              <th className="px-4 py-3">Name</th>
              <th className="px-4 py-3">Email</th>
              <th className="hidden px-4 py-3 md:table-cell">Phone</th>
              {hasAddress && <th className="hidden px-4 py-3 lg:table-cell">Address</th>}
              <th className="px-4 py-3 text-right">Actions</th>
            </tr>
          </thead>
          <tbody>
            {loading ? (
              <tr>
                <td colSpan={columns} className="px-4 py-8 text-center text-slate-500">
                  Loading {noun}s...
                </td>
              </tr>
            ) : contacts.length === 0 ? (
              <tr>
                <td colSpan={columns} className="px-4 py-8 text-center text-slate-500">
                  <strong className="block text-slate-700">{search.trim() ? `No ${noun}s match your search` : `No ${noun}s saved yet`}</strong>
                  {search.trim() ? 'Try a different search term' : `Add a ${noun} to get started`}
                </td>
              </tr>
            ) : (
              inView.rows.map((contact) => (
                <tr key={contact.id} className="border-t border-slate-100">
                  <td className="px-4 py-3 font-medium">{shown(contact.name)}</td>
                  {/* A required e-mail always shows as stored. */}
                  <td className="px-4 py-3">{kind.emailRequired ? contact.email : shown(contact.email)}</td>
                  <td className="hidden px-4 py-3 md:table-cell">{shown(contact.phone)}</td>
                  {hasAddress && <td className="hidden max-w-[200px] truncate px-4 py-3 lg:table-cell">{shown(contact.address)}</td>}
                  <td className="px-4 py-3 text-right">
                    <button type="button" className="mr-3 font-semibold text-accent-teal" onClick={() => openForm(contact)}>
                      Edit
                    </button>
                    <button type="button" className="font-semibold text-red-600" onClick={() => setDeleteId(contact.id)}>
                      Delete
                    </button>
                  </td>
                </tr>
              ))
            )}
          </tbody>
        </table>
        {inView.end && <div ref={inView.end} aria-hidden="true" />}
        <footer className="border-t border-slate-100 px-4 py-3 text-sm text-slate-500">
          {contacts.length} {noun}{contacts.length === 1 ? '' : 's'}
        </footer>
      </div>

      {deleteId && <DeleteContactDialog noun={kind.noun} onCancel={() => setDeleteId(null)} onConfirm={() => void confirmDelete()} />}
    </div>
  );
}
