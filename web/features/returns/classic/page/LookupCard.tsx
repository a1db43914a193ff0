import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { CARD, FIELD } from './classicStyles';
import type { ReturnIntake } from './useReturnIntake';

/** The invoice reference, its lookup, and the page's messages. */
export function LookupCard({ intake, onLookup, success }: { intake: ReturnIntake; onLookup: () => void; success: string }) {
  return (
    <section className={CARD}>
      <div className="flex flex-wrap items-end gap-3">
        <label className="grid flex-1 gap-1 text-sm font-medium text-slate-700">
          Invoice Number or Invoice ID
          <input
            className={FIELD}
            value={intake.reference}
            placeholder="Example: INV-2026-0008"
            onChange={(event) => intake.setReference(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === 'Enter') onLookup();
            }}
          />
        </label>
        <button type="button" className={PRIMARY_BUTTON} disabled={intake.lookingUp} onClick={onLookup}>
          {intake.lookingUp ? 'Looking Up...' : 'Load Purchase Details'}
        </button>
      </div>
      <p className="mt-2 text-xs text-slate-500">Use the invoice number first. Invoice ID also works for internal lookups.</p>
      {intake.error && (
        <p role="alert" className="mt-3 rounded-md border border-red-200 bg-red-50 px-3 py-2 text-sm text-red-700">
          {intake.error}
        </p>
      )}
      {intake.info && <p className="mt-3 rounded-md bg-sky-50 px-3 py-2 text-sm text-sky-800">{intake.info}</p>}
      {success && (
        <p role="status" className="mt-3 rounded-md bg-emerald-50 px-3 py-2 text-sm text-emerald-800">
          {success}
        </p>
      )}
    </section>
  );
}
