import { useEffect, useRef, useState } from 'react';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { applyScannedProduct, matchScannedCode } from './applyScannedProduct';
import { EditorCard } from './EditorCard';
import { SCAN_FIELDS, searchProducts } from './searchProducts';
import type { InvoiceEditorModel } from './useInvoiceEditor';

type ScanStatus = { tone: 'searching' | 'found' | 'failed'; text: string } | null;

const MESSAGE_MS = 3000;

export function ScanSection({ editor }: { editor: InvoiceEditorModel }) {
  const [code, setCode] = useState('');
  const [status, setStatus] = useState<ScanStatus>(null);
  const field = useRef<HTMLInputElement>(null);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const finish = (next: ScanStatus) => {
    setStatus(next);
    setCode('');
    field.current?.focus();
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setStatus(null), MESSAGE_MS);
  };

  const lookUp = async () => {
    const typed = code.trim();
    if (!typed) return;
    setStatus({ tone: 'searching', text: 'Looking up product...' });
    try {
      const match = matchScannedCode(await searchProducts(typed, SCAN_FIELDS, 50), typed);
      if (!match) return finish({ tone: 'failed', text: `No product found for "${typed}"` });
      const applied = applyScannedProduct(editor.state.lineItems, match.product, match.serial);
      editor.update({ lineItems: applied.lines });
      finish({ tone: 'found', text: applied.message });
    } catch {
      finish({ tone: 'failed', text: 'Failed to look up product' });
    }
  };

  const searching = status?.tone === 'searching';
  return (
    <EditorCard title="Scan Barcode">
      <div className="flex gap-2">
        <input
          ref={field}
          aria-label="Scan barcode"
          className="flex-1 rounded-lg border border-slate-300 px-3 py-2 text-sm"
          placeholder="Scan barcode or type serial number / SKU and press Enter"
          value={code}
          onChange={(event) => setCode(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              void lookUp();
            }
          }}
        />
        <button type="button" className={SECONDARY_BUTTON} disabled={!code.trim() || searching} onClick={() => void lookUp()}>
          {searching ? 'Searching...' : 'Look Up'}
        </button>
      </div>
      {status && (
        <p role="status" className={`text-sm ${status.tone === 'failed' ? 'text-red-600' : status.tone === 'found' ? 'text-green-700' : 'text-slate-500'}`}>
          {status.text}
        </p>
      )}
    </EditorCard>
  );
}
