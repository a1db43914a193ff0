import { Plus, Search } from 'lucide-react';
import { useEffect, useState } from 'react';
import type { ClassicCustomer, ClassicCustomerFields } from '../api/ClassicCustomer';
import { deleteClassicCustomer, saveClassicCustomer } from '../api/classicCustomersApi';
import { ClassicCustomerForm } from './ClassicCustomerForm';
import { DeleteCustomerDialog } from './DeleteCustomerDialog';
import { useDebouncedCustomers } from './useDebouncedCustomers';
import { validateClassicCustomer } from './validateClassicCustomer';
import { failureMessage } from './failureMessage';

const EMPTY: ClassicCustomerFields = { name: '', email: '', phone: '', address: '', notes: '' };
const SUCCESS_MS = 3000;

const shown = (value: string) => value || '—';

/** The older customers page: saved customers for quick invoice creation. */
export function CustomersPage() {
  const [search, setSearch] = useState('');
  const { customers, loading, error, setError, reload } = useDebouncedCustomers(search);
  const [success, setSuccess] = useState<string | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [editingId, setEditingId] = useState<string | null>(null);
  const [fields, setFields] = useState<ClassicCustomerFields>(EMPTY);
  const [fieldErrors, setFieldErrors] = useState<ReturnType<typeof validateClassicCustomer>>({});
  const [saving, setSaving] = useState(false);
  const [deleteId, setDeleteId] = useState<string | null>(null);

  useEffect(() => {
    if (!success) return;
    const timer = setTimeout(() => setSuccess(null), SUCCESS_MS);
    return () => clearTimeout(timer);
  }, [success]);

  const openForm = (customer: ClassicCustomer | null) => {
    setEditingId(customer?.id ?? null);
    setFields(customer ? { name: customer.name, email: customer.email, phone: customer.phone, address: customer.address, notes: customer.notes } : EMPTY);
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
    const errors = validateClassicCustomer(fields);
    setFieldErrors(errors);
    if (Object.keys(errors).length > 0) return;
    setSaving(true);
    setError(null);
    try {
      await saveClassicCustomer(editingId, fields);
      setSuccess(editingId ? 'Customer updated successfully' : 'Customer created successfully');
      closeForm();
      void reload();
    } catch (failure) {
      setError(failureMessage(failure, 'Failed to save customer'));
    } finally {
      setSaving(false);
    }
  };

  const confirmDelete = async () => {
    if (!deleteId) return;
    try {
      await deleteClassicCustomer(deleteId);
      setSuccess('Customer deleted');
      setDeleteId(null);
      void reload();
    } catch (failure) {
      setError(failureMessage(failure, 'Failed to delete customer'));
    }
  };

  return (
    <div className="flex flex-col gap-6">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-primary-darkest">Customers</h1>
          <p className="text-sm text-slate-600">Manage saved customers for quick invoice creation</p>
        </div>
        <button type="button" className="inline-flex items-center gap-2 rounded-lg bg-primary px-4 py-2 text-sm font-semibold text-white" onClick={() => openForm(null)}>
          <Plus size={16} aria-hidden="true" />
          Add Customer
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
        <ClassicCustomerForm editing={editingId !== null} fields={fields} errors={fieldErrors} saving={saving} onChange={setFields} onSave={() => void save()} onCancel={closeForm} />
      )}

      <label className="relative flex items-center">
        <Search size={16} className="absolute left-3 text-slate-400" aria-hidden="true" />
        <input
          type="search"
          className="w-full rounded-lg border border-slate-300 py-2 pl-9 pr-3 text-sm"
          placeholder="Search customers by name..."
          aria-label="Search customers by name"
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
              <th className="hidden px-4 py-3 lg:table-cell">Address</th>
              <th className="px-4 py-3 text-right">Actions</th>
            </tr>
          </thead>
          <tbody>
            {loading ? (
              <tr>
                <td colSpan={5} className="px-4 py-8 text-center text-slate-500">
                  Loading customers...
                </td>
              </tr>
            ) : customers.length === 0 ? (
              <tr>
                <td colSpan={5} className="px-4 py-8 text-center text-slate-500">
                  <strong className="block text-slate-700">{search.trim() ? 'No customers match your search' : 'No customers saved yet'}</strong>
                  {search.trim() ? 'Try a different search term' : 'Add a customer to get started'}
                </td>
              </tr>
            ) : (
              customers.map((customer) => (
                <tr key={customer.id} className="border-t border-slate-100">
                  <td className="px-4 py-3 font-medium">{shown(customer.name)}</td>
                  <td className="px-4 py-3">{customer.email}</td>
                  <td className="hidden px-4 py-3 md:table-cell">{shown(customer.phone)}</td>
                  <td className="hidden max-w-[200px] truncate px-4 py-3 lg:table-cell">{shown(customer.address)}</td>
                  <td className="px-4 py-3 text-right">
                    <button type="button" className="mr-3 font-semibold text-primary" onClick={() => openForm(customer)}>
                      Edit
                    </button>
                    <button type="button" className="font-semibold text-red-600" onClick={() => setDeleteId(customer.id)}>
                      Delete
                    </button>
                  </td>
                </tr>
              ))
            )}
          </tbody>
        </table>
        <footer className="border-t border-slate-100 px-4 py-3 text-sm text-slate-500">
          {customers.length} customer{customers.length === 1 ? '' : 's'}
        </footer>
      </div>

      {deleteId && <DeleteCustomerDialog onCancel={() => setDeleteId(null)} onConfirm={() => void confirmDelete()} />}
    </div>
  );
}
