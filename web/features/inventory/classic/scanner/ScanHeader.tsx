import { Loader2 } from 'lucide-react';
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { useIcecatSession } from './useIcecatSession';

/** The scan form: Enter ends a keyboard-wedge scanner's input, so each scan submits and the field is ready again. */
export function ScanHeader() {
  const { lookup, isLookingUp } = useIcecatSession();
  const [text, setText] = useState('');
  const [error, setError] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => input.current?.focus(), []);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (isLookingUp) return;
    const gtin = text.trim();
    if (!gtin) {
      setError('Enter or scan a GTIN to look up.');
      input.current?.focus();
      return;
    }
    setError(null);
    void lookup(gtin);
    setText('');
    input.current?.focus();
  };

  return (
    <section aria-label="Scan barcode" className="rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      <form onSubmit={submit} className="flex flex-col gap-2">
        <label htmlFor="scan-header-gtin" className="text-sm font-medium text-slate-700">
          Scan or enter GTIN
        </label>
        <div className="flex gap-2">
          <input
            id="scan-header-gtin"
            ref={input}
            inputMode="numeric"
            autoComplete="off"
            placeholder="Scan a barcode or type a UPC/GTIN"
            value={text}
            aria-describedby={error ? 'scan-header-error' : isLookingUp ? 'scan-header-status' : undefined}
            onChange={(event) => {
              setText(event.target.value);
              setError(null);
            }}
            className="min-w-0 flex-1 rounded-lg border border-slate-300 px-3 py-2 text-sm"
          />
          <button type="submit" className={PRIMARY_BUTTON} disabled={isLookingUp}>
            {isLookingUp && <Loader2 size={16} className="animate-spin" aria-hidden="true" />}
            {isLookingUp ? 'Looking up...' : 'Look up'}
          </button>
        </div>
        {error && (
          <p id="scan-header-error" role="alert" className="text-sm text-red-600">
            {error}
          </p>
        )}
        <p id="scan-header-status" aria-live="polite" className="text-sm text-slate-500">
          {isLookingUp ? 'Looking up catalog data…' : ''}
        </p>
      </form>
    </section>
  );
}
