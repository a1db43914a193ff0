import { useState } from 'react';
import { InvoiceDetail } from '../detail/InvoiceDetail';
import { InvoiceEditor } from '../editor/InvoiceEditor';
import { InvoiceList } from '../list/InvoiceList';
import type { InvoiceRecord } from '../model/InvoiceRecord';

// The editor edits the selected invoice, or creates one when none is selected.
type PageView = 'list' | 'create' | 'detail';

/** The older invoices route: the list, the editor and the detail view, one at a time. */
export function InvoicesPage() {
  const [view, setView] = useState<PageView>('list');
  const [selected, setSelected] = useState<InvoiceRecord | null>(null);

  const toList = () => {
    setSelected(null);
    setView('list');
  };

  return (
    <div className="invoice-management">
      {view === 'list' && (
        <InvoiceList
          onCreateNew={() => {
            setSelected(null);
            setView('create');
          }}
          onSelectInvoice={(invoice) => {
            setSelected(invoice);
            setView('detail');
          }}
        />
      )}
      {view === 'create' && <InvoiceEditor invoice={selected ?? undefined} onCancel={toList} onSave={toList} />}
      {view === 'detail' && selected && <InvoiceDetail invoice={selected} onBack={toList} onEdit={() => setView('create')} />}
    </div>
  );
}
