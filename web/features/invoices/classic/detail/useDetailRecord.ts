import { useEffect, useState } from 'react';
import { fetchInvoice } from '../api/classicInvoicesApi';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { initialDocumentView, type InvoiceDocumentView } from './initialDocumentView';

/** The shown record: the list's at first, then the fetched one; a failed or late fetch changes nothing. */
export function useDetailRecord(listed: InvoiceRecord, onFetched: (invoice: InvoiceRecord) => void) {
  const [invoice, setInvoice] = useState(listed);
  const [view, setView] = useState<InvoiceDocumentView>(() => initialDocumentView(listed));

  useEffect(() => {
    let open = true;
    fetchInvoice(listed.id)
      .then((fetched) => {
        if (!open) return;
        setInvoice(fetched);
        setView(initialDocumentView(fetched));
        onFetched(fetched);
      })
      .catch(() => undefined);
    return () => {
      open = false;
    };
    // Fetched once per opened invoice; the callback only resets form fields.
  }, [listed.id]);

  return { invoice, setInvoice, view, setView };
}
