import { EditorCard } from './EditorCard';
import { EditorField } from './EditorField';
import { EditorSwitch } from './EditorSwitch';
import type { InvoiceEditorModel } from './useInvoiceEditor';

const PRESET_TERMS = [3, 6, 9, 12];
const money = (amount: number) => `$${amount.toFixed(2)}`;

export function PaymentOptionsSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update, plan, errors, totals } = editor;
  const custom = !PRESET_TERMS.includes(state.termMonths);
  return (
    <EditorCard title="Payment Options">
      <p className="text-sm text-slate-600">Set up a customer-friendly payment schedule.</p>
      <EditorSwitch label="Enable payment plan" checked={state.planOn} onChange={(planOn) => update({ planOn })} />
      {!state.planOn ? (
        <p className="text-sm text-slate-500">Use a standard due date for one-time payments.</p>
      ) : (
        <div className="flex flex-col gap-4">
          <div className="grid gap-4 md:grid-cols-3">
            <label className="flex flex-col gap-1 text-sm font-medium text-slate-700">
              Term (months)
              <select
                className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
                value={custom ? 'custom' : String(state.termMonths)}
                onChange={(event) => update({ termMonths: event.target.value === 'custom' ? 1 : Number(event.target.value) })}
              >
                {PRESET_TERMS.map((term) => (
                  <option key={term} value={term}>{`${term} months`}</option>
                ))}
                <option value="custom">Custom</option>
              </select>
            </label>
            {custom && (
              <EditorField
                label="Custom term"
                type="number"
                min={1}
                max={24}
                placeholder="Enter months (1–24)"
                value={String(state.termMonths)}
                onValue={(text) => update({ termMonths: text === '' ? 1 : Math.min(24, Math.max(1, Number(text) || 1)) })}
              />
            )}
            <EditorField label="Down payment ($)" placeholder="0.00" value={state.downPayment} selectOnFocus onValue={(downPayment) => update({ downPayment })} />
          </div>
          {plan && (
            <div className="rounded-lg bg-slate-50 p-4 text-sm">
              <p className="font-semibold text-slate-900">Summary</p>
              <dl className="grid grid-cols-2 gap-1">
                <dt>Invoice total</dt>
                <dd className="text-right">{money(totals.total)}</dd>
                <dt>Down payment</dt>
                <dd className="text-right">{money(plan.downPayment)}</dd>
                <dt>Financed</dt>
                <dd className="text-right">{money(plan.financed)}</dd>
                <dt>Est. monthly</dt>
                <dd className="text-right">{money(plan.installmentAmount)}</dd>
              </dl>
            </div>
          )}
          {errors.paymentPlan && <p className="text-sm text-red-600">{errors.paymentPlan}</p>}
          <div>
            <p className="font-semibold text-slate-900">Payment schedule</p>
            <p className="text-xs text-slate-500">Due date auto-updates to the last installment</p>
            {plan && plan.schedule.length > 0 ? (
              <ul className="mt-2 flex flex-col gap-1 text-sm" aria-label="Payment schedule">
                {plan.schedule.map((entry, index) => (
                  <li key={`${entry.kind}-${entry.due_date}-${index}`} className="flex justify-between gap-3">
                    <span className="rounded bg-slate-100 px-2 text-xs">
                      {entry.kind === 'down_payment' ? 'Down payment' : `Month ${plan.schedule[0].kind === 'down_payment' ? index : index + 1}`}
                    </span>
                    <span className="flex-1">{`Due ${entry.due_date}`}</span>
                    <span>{money(entry.amount)}</span>
                  </li>
                ))}
              </ul>
            ) : (
              <p className="text-sm text-slate-500">Add a down payment and/or term to generate a schedule.</p>
            )}
          </div>
        </div>
      )}
    </EditorCard>
  );
}
