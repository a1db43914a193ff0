import { useState } from 'react';
import { SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { listInvoiceReturns } from '../api/classicInvoicesApi';
import type { ClassicReturnRecord } from '../model/ClassicReturnRecord';
import { ReturnHistoryItem } from './ReturnHistoryItem';

type HistoryState = { kind: 'idle' } | { kind: 'loading' } | { kind: 'failed' } | { kind: 'loaded'; records: ClassicReturnRecord[] };

/** Loaded the first time it is shown; the records or the failure stay for the life of the view. */
export function InvoiceReturnHistory({ invoiceId }: { invoiceId: string }) {
  const [open, setOpen] = useState(false);
  const [state, setState] = useState<HistoryState>({ kind: 'idle' });

  const show = () => {
    setOpen(true);
    if (state.kind !== 'idle') return;
    setState({ kind: 'loading' });
    listInvoiceReturns(invoiceId)
      .then((records) => setState({ kind: 'loaded', records: Array.isArray(records) ? records : [] }))
      .catch(() => setState({ kind: 'failed' }));
  };

  return (
    <section className="rounded-xl bg-white p-6 shadow-sm print:hidden">
      <div className="flex items-center justify-between">
        <h2 className="text-lg font-semibold text-slate-900">Return/Exchange History</h2>
        <button type="button" className={SMALL_BUTTON} onClick={open ? () => setOpen(false) : show}>
          {open ? 'Hide' : 'Show'}
        </button>
      </div>
      {open && (
        <div className="mt-4 flex flex-col gap-3">
          {state.kind === 'loading' && <p className="text-sm text-slate-500">Loading...</p>}
          {state.kind === 'failed' && (
            <p role="alert" className="text-sm text-red-700">
              Could not load return/exchange history. Please try again.
            </p>
          )}
          {state.kind === 'loaded' && state.records.length === 0 && (
            <p className="text-sm text-slate-500">No return or exchange activity for this invoice.</p>
          )}
          {state.kind === 'loaded' && state.records.length > 0 && (
            <ul className="flex flex-col gap-2">
              {state.records.map((record) => (
                <ReturnHistoryItem key={record.id} record={record} />
              ))}
            </ul>
          )}
          <p className="text-xs text-slate-500">No monetary returns.</p>
        </div>
      )}
    </section>
  );
}
