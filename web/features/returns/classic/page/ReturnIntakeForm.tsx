import { ExchangeBox } from './ExchangeBox';
import { MERCHANDISE_STATUSES } from './classicReturnTypes';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CARD, FIELD, LABEL } from './classicStyles';
import type { ReturnNotes } from './useReturnNotes';
import type { ReturnIntake } from './useReturnIntake';

export interface ReturnIntakeFormProps {
  intake: ReturnIntake;
  notes: ReturnNotes;
  saving: boolean;
  onSave: () => void;
}

const TEXTS: [keyof Omit<ReturnNotes, 'status' | 'set'>, string, string][] = [
  ['reason', 'Return Reason', 'Why is the customer returning this merchandise?'],
  ['conditionNotes', 'Condition Notes', 'Document cosmetic condition, missing parts, packaging, and test results.'],
  ['internalNotes', 'Internal Notes', 'Anything the service or inventory team should know next.'],
];

/** What comes back, how many, as return or exchange, in which state and why. */
export function ReturnIntakeForm({ intake, notes, saving, onSave }: ReturnIntakeFormProps) {
  const { line, action } = intake;
  const noun = action === 'exchange' ? 'Exchange' : 'Return';
  return (
    <section className={`${CARD} grid gap-4`}>
      <h2 className="text-lg font-semibold">Return Intake</h2>
      <div className="rounded-lg bg-slate-50 p-3 text-sm">
        <p className="text-xs font-semibold uppercase text-slate-500">Selected Merchandise</p>
        <p className="font-semibold">{line?.product_name ?? 'Choose an item from the invoice'}</p>
        {line && (
          <p className="text-slate-600">
            Product ID: {line.product_id} · Purchased Qty: {line.quantity} · Eligible Qty: {intake.eligible}
          </p>
        )}
      </div>
      <fieldset className="flex gap-4 text-sm">
        <legend className="mb-1 font-medium text-slate-700">Action Type</legend>
        {(['return', 'exchange'] as const).map((value) => (
          <label key={value} className="inline-flex items-center gap-2">
            <input type="radio" name="classic-return-action" checked={action === value} onChange={() => intake.setAction(value)} />
            {value === 'exchange' ? 'Exchange' : 'Return'}
          </label>
        ))}
      </fieldset>
      <label className={LABEL}>
        Return Quantity
        <input className={FIELD} type="number" min={1} max={intake.limit} value={intake.quantity} onChange={(event) => intake.setQuantity(Number(event.target.value))} />
        <span className="text-xs font-normal text-slate-500">Max: {intake.limit} (purchased minus prior returns/exchanges)</span>
      </label>
      {action === 'exchange' && <ExchangeBox intake={intake} />}
      <label className={LABEL}>
        Current Merchandise Status
        <select className={FIELD} value={notes.status} onChange={(event) => notes.set('status', event.target.value)}>
          {Object.entries(MERCHANDISE_STATUSES).map(([value, label]) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
      </label>
      {TEXTS.map(([field, label, placeholder]) => (
        <label key={field} className={LABEL}>
          {label}
          <textarea className={FIELD} rows={3} value={notes[field]} placeholder={placeholder} onChange={(event) => notes.set(field, event.target.value)} />
        </label>
      ))}
      <button type="button" className={PRIMARY_BUTTON} disabled={saving} onClick={onSave}>
        {saving ? 'Saving...' : `Save ${noun} & Print Receipt`}
      </button>
    </section>
  );
}
