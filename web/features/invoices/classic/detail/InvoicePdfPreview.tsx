import { Loader2 } from 'lucide-react';
import { useEffect, useState } from 'react';
import { errorText } from '../../../../core/classic/errorText';
import { generateInvoicePdf } from '../document/generateInvoicePdf';
import type { InvoiceRecord } from '../model/InvoiceRecord';

type PreviewState = { kind: 'generating' } | { kind: 'failed'; message: string } | { kind: 'ready'; url: string };

/** The document made anew whenever its input changes; an overtaken generation is dropped. */
export function InvoicePdfPreview({ invoice }: { invoice: InvoiceRecord }) {
  const [state, setState] = useState<PreviewState>({ kind: 'generating' });

  useEffect(() => {
    let current = true;
    let url: string | undefined;
    setState({ kind: 'generating' });
    generateInvoicePdf(invoice)
      .then((blob) => {
        if (!current) return;
        url = URL.createObjectURL(blob);
        setState({ kind: 'ready', url });
      })
      .catch((failure: unknown) => {
        if (current) setState({ kind: 'failed', message: errorText(failure, 'Failed to generate PDF preview') });
      });
    return () => {
      current = false;
      if (url) URL.revokeObjectURL(url);
    };
  }, [invoice]);

  if (state.kind === 'generating') {
    return (
      <div className="flex h-[800px] items-center justify-center gap-2 text-slate-500">
        <Loader2 className="animate-spin" size={20} aria-hidden="true" />
        Generating invoice preview…
      </div>
    );
  }
  if (state.kind === 'failed') {
    return (
      <div className="rounded-lg border border-red-200 bg-red-50 p-6 text-sm text-red-700">
        <p className="font-semibold">Preview unavailable</p>
        <p>{state.message}</p>
      </div>
    );
  }
  return (
    <object data={state.url} type="application/pdf" className="h-[800px] w-full" aria-label="Invoice PDF preview">
      <p className="p-4 text-sm text-slate-600">
        PDF preview not supported in this view.{' '}
        <a href={state.url} target="_blank" rel="noreferrer" className="text-blue-700 underline">
          Open PDF
        </a>
      </p>
    </object>
  );
}
