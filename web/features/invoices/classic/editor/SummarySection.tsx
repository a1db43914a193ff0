import { EditorCard } from './EditorCard';
import type { InvoiceEditorModel } from './useInvoiceEditor';

const money = (amount: number) => `$${amount.toFixed(2)}`;

export function SummarySection({ editor }: { editor: InvoiceEditorModel }) {
  const { totals, state } = editor;
  const rows: [string, string][] = [
    ['Subtotal:', money(totals.subtotal)],
    ['Delivery:', money(totals.deliveryFee)],
    ['Installation:', money(totals.installationFee)],
    [`Tax (${(state.taxRate * 100).toFixed(2)}%):`, money(totals.tax)],
    ['Discount:', `-${money(totals.discountAmount)}`],
  ];
  return (
    <EditorCard title="Invoice Summary">
      <dl className="grid grid-cols-2 gap-1 text-sm" aria-label="Totals">
        {rows.map(([label, value]) => (
          <div key={label} className="contents">
            <dt className="text-slate-600">{label}</dt>
            <dd className="text-right">{value}</dd>
          </div>
        ))}
        <dt className="font-bold text-slate-900">Total:</dt>
        <dd className="text-right font-bold text-slate-900">{money(totals.total)}</dd>
      </dl>
    </EditorCard>
  );
}
