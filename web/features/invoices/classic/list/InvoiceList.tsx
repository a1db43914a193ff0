import { Loader2, Plus } from 'lucide-react';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { formatDate } from '../../../../core/dates/formatDate';
import { formatUsd } from '../../../../core/money/formatUsd';
import type { ClassicInvoiceStatus, InvoiceRecord } from '../model/InvoiceRecord';
import { hasActiveFilter } from './invoiceListModel';
import { InvoiceReturnsBadge } from './InvoiceReturnsBadge';
import { StatusPill } from './StatusPill';
import { useInvoiceList } from './useInvoiceList';

interface InvoiceListProps {
  onCreateNew: () => void;
  onSelectInvoice: (invoice: InvoiceRecord) => void;
}

const SHORT_DATE: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'short', day: 'numeric' };
const FIELD = 'w-full rounded-lg border border-slate-300 px-3 py-2 text-sm';
const STATUS_OPTIONS: [ClassicInvoiceStatus | 'all', string][] = [
  ['all', 'All Statuses'],
  ['draft', 'Draft'],
  ['sent', 'Sent'],
  ['paid', 'Paid'],
  ['overdue', 'Overdue'],
  ['cancelled', 'Cancelled'],
];

const showsBalance = (invoice: InvoiceRecord) =>
  typeof invoice.balance_due === 'number' && invoice.status !== 'paid' && invoice.balance_due < invoice.total;

export function InvoiceList({ onCreateNew, onSelectInvoice }: InvoiceListProps) {
  const list = useInvoiceList();
  const { filters, setFilter, invoices, loading } = list;

  const pager = (
    <div className="flex items-center justify-between gap-3">
      <span className="text-sm text-slate-600">{`Page ${list.pageIndex + 1}`}</span>
      <div className="flex gap-2">
        <button type="button" className={SECONDARY_BUTTON} disabled={list.pageIndex === 0 || loading} onClick={list.previous}>
          Prev
        </button>
        <button type="button" className={SECONDARY_BUTTON} disabled={!list.hasNext || loading} onClick={list.next}>
          Next
        </button>
      </div>
    </div>
  );

  return (
    <div className="flex flex-col gap-6">
      <header className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-primary-darkest">Invoice Management</h1>
          <p className="text-sm text-slate-600">Create and manage customer invoices</p>
        </div>
        <button type="button" className={PRIMARY_BUTTON} onClick={onCreateNew}>
          <Plus size={16} aria-hidden="true" />
          Create New Invoice
        </button>
      </header>

      {/* The search takes two columns so its whole placeholder shows. */}
      <section className="grid gap-4 rounded-xl bg-white p-4 shadow-sm md:grid-cols-5">
        <label className="flex flex-col gap-1 text-sm font-medium text-slate-700 md:col-span-2">
          Search
          <input
            className={FIELD}
            placeholder="Invoice #, customer, or unit/serial..."
            value={filters.search}
            onChange={(event) => setFilter({ search: event.target.value })}
          />
        </label>
        <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
          Status
          <select
            className={FIELD}
            value={filters.status}
            onChange={(event) => setFilter({ status: event.target.value as ClassicInvoiceStatus | 'all' })}
          >
            {STATUS_OPTIONS.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
          Start Date
          <input type="date" className={FIELD} value={filters.startDate} onChange={(event) => setFilter({ startDate: event.target.value })} />
        </label>
        <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
          End Date
          <input type="date" className={FIELD} value={filters.endDate} onChange={(event) => setFilter({ endDate: event.target.value })} />
        </label>
      </section>

      {list.error && (
        <div role="alert" className={ERROR_BOX}>
          {list.error}
        </div>
      )}

      {pager}
      <div className="overflow-x-auto rounded-xl bg-white shadow-sm">
        <table className="w-full text-left text-sm">
          <thead className="bg-slate-50 text-xs uppercase text-slate-500">
            <tr>
              <th className="px-4 py-3">Invoice #</th>
              <th className="px-4 py-3">Customer</th>
              <th className="px-4 py-3">Invoice Date</th>
              <th className="px-4 py-3">Due Date</th>
              <th className="px-4 py-3">Status</th>
              <th className="px-4 py-3 text-right">Total</th>
              <th className="px-4 py-3 text-right">Actions</th>
            </tr>
          </thead>
          <tbody>
            {invoices.length === 0 ? (
              <tr>
                <td colSpan={7} className="px-4 py-12 text-center text-slate-500">
                  {loading ? (
                    <span className="inline-flex items-center gap-2">
                      <Loader2 className="animate-spin" size={18} aria-hidden="true" />
                      Loading invoices...
                    </span>
                  ) : hasActiveFilter(filters) ? (
                    <>
                      <p className="font-medium text-slate-700">No invoices match your filters</p>
                      <p>Try adjusting your search or filters</p>
                    </>
                  ) : (
                    <>
                      <p className="font-medium text-slate-700">No invoices found</p>
                      <p>Create a new invoice to get started.</p>
                    </>
                  )}
                </td>
              </tr>
            ) : (
              invoices.map((invoice) => (
                <tr
                  key={invoice.id}
                  className="cursor-pointer border-t border-slate-100 hover:bg-slate-50"
                  onClick={() => onSelectInvoice(invoice)}
                >
                  <td className="px-4 py-3 font-medium text-slate-900">
                    {invoice.invoice_number}
                    <InvoiceReturnsBadge invoice={invoice} />
                  </td>
                  <td className="px-4 py-3">
                    <div className="text-slate-900">{invoice.customer?.name}</div>
                    <div className="text-xs text-slate-500">{invoice.customer?.email}</div>
                  </td>
                  <td className="px-4 py-3">{formatDate(invoice.invoice_date, SHORT_DATE)}</td>
                  <td className="px-4 py-3">{formatDate(invoice.due_date, SHORT_DATE)}</td>
                  <td className="px-4 py-3">
                    <StatusPill status={invoice.status} />
                  </td>
                  <td className="px-4 py-3 text-right">
                    <div className="font-medium text-slate-900">{formatUsd(invoice.total)}</div>
                    {showsBalance(invoice) && (
                      <div className="text-xs text-slate-500">{`Balance: ${formatUsd(invoice.balance_due!)}`}</div>
                    )}
                  </td>
                  <td className="px-4 py-3 text-right">
                    <button
                      type="button"
                      className={SMALL_BUTTON}
                      onClick={(event) => {
                        event.stopPropagation();
                        onSelectInvoice(invoice);
                      }}
                    >
                      View
                    </button>
                  </td>
                </tr>
              ))
            )}
          </tbody>
        </table>
      </div>
      {pager}
      <footer className="flex justify-between text-sm text-slate-500">
        <span>{`Showing ${invoices.length} invoice${invoices.length === 1 ? '' : 's'}`}</span>
        {loading && invoices.length > 0 && <span>Loading...</span>}
      </footer>
    </div>
  );
}
