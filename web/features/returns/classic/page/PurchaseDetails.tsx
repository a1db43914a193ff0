import { formatDate } from '../../../../core/dates/formatDate';
import { formatClassicUsd } from './classicReturnRules';
import type { ClassicReturnInvoice, ClassicReturnLine } from './classicReturnTypes';
import { CARD } from './classicStyles';

export const SHORT_DATE: Intl.DateTimeFormatOptions = { month: 'short', day: 'numeric', year: 'numeric' };

/** The looked-up sale and its lines, one button each to choose the returned one. */
export function PurchaseDetails({ invoice, line, onChooseLine }: { invoice: ClassicReturnInvoice; line: ClassicReturnLine | null; onChooseLine: (productId: string) => void }) {
  const { customer } = invoice;
  return (
    <section className={CARD}>
      <p className="text-xs font-semibold uppercase tracking-wide text-emerald-700">Purchase Details</p>
      <h2 className="text-xl font-bold">Invoice {invoice.invoice_number}</h2>
      <p className="text-sm text-slate-500">
        Created {formatDate(invoice.invoice_date, SHORT_DATE)} with status {invoice.status}
      </p>
      <div className="mt-4 grid gap-4 md:grid-cols-3">
        <div>
          <h3 className="text-xs font-semibold uppercase text-slate-500">Invoice Total</h3>
          <p className="text-lg font-semibold">{formatClassicUsd(invoice.total)}</p>
        </div>
        <div>
          <h3 className="text-xs font-semibold uppercase text-slate-500">Customer</h3>
          <p className="font-medium">{customer.name}</p>
          {customer.email && <p className="text-sm text-slate-600">{customer.email}</p>}
          {customer.phone && <p className="text-sm text-slate-600">{customer.phone}</p>}
          {customer.address && <p className="whitespace-pre-line text-sm text-slate-600">{customer.address}</p>}
        </div>
        <div>
          <h3 className="text-xs font-semibold uppercase text-slate-500">Purchase Notes</h3>
          <p className="whitespace-pre-line text-sm text-slate-600">{invoice.notes?.trim() || 'No invoice notes were captured on this sale.'}</p>
        </div>
      </div>
      <h3 className="mt-5 font-semibold">Purchased Items</h3>
      <p className="text-sm text-slate-500">Choose the item being returned.</p>
      <div className="mt-2 grid gap-2">
        {invoice.line_items.map((item, index) => (
          <button
            key={`${item.product_id}-${index}`}
            type="button"
            aria-pressed={item === line}
            className={`rounded-lg border px-4 py-3 text-left text-sm ${item === line ? 'border-emerald-600 bg-emerald-50' : 'border-slate-200 bg-white'}`}
            onClick={() => onChooseLine(item.product_id)}
          >
            <span className="block font-semibold">{item.product_name}</span>
            <span className="text-slate-600">
              Product ID: {item.product_id} · Qty: {item.quantity} · Unit: {formatClassicUsd(item.unit_price)} · Subtotal: {formatClassicUsd(item.subtotal)}
            </span>
          </button>
        ))}
      </div>
    </section>
  );
}
