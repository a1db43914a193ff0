import { EditorCard } from './EditorCard';
import { EditorField } from './EditorField';
import { NameSuggestionList } from './NameSuggestionList';
import { searchCustomers } from './searchNames';
import type { InvoiceEditorModel } from './useInvoiceEditor';
import { useNameSuggestions } from './useNameSuggestions';

export function CustomerSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update, errors } = editor;
  const customers = useNameSuggestions(searchCustomers, !editor.editing);
  return (
    <EditorCard title="Customer Information">
      <div className="grid gap-4 md:grid-cols-2">
        <div className="relative">
          <EditorField
            label="Name"
            required
            value={state.customerName}
            error={errors.customerName}
            placeholder="Start typing to search saved customers..."
            autoComplete="off"
            onValue={(customerName) => {
              update({ customerName });
              customers.typed(customerName);
            }}
            onFocus={customers.focused}
            onBlur={customers.close}
          />
          {customers.searching && <p className="text-xs text-slate-500">Searching customers...</p>}
          {customers.open && (
            <NameSuggestionList
              suggestions={customers.suggestions}
              onPick={(picked) => {
                update({
                  customerName: picked.name,
                  customerEmail: picked.email ?? '',
                  customerPhone: picked.phone ?? '',
                  customerAddress: picked.address ?? '',
                });
                customers.picked();
              }}
            />
          )}
        </div>
        <EditorField label="Email" required type="email" value={state.customerEmail} error={errors.customerEmail} onValue={(customerEmail) => update({ customerEmail })} />
        <EditorField label="Address" value={state.customerAddress} onValue={(customerAddress) => update({ customerAddress })} />
        <EditorField label="Phone" value={state.customerPhone} onValue={(customerPhone) => update({ customerPhone })} />
      </div>
    </EditorCard>
  );
}
