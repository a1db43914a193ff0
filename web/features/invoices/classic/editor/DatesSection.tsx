import { EditorCard } from './EditorCard';
import { EditorField } from './EditorField';
import type { InvoiceEditorModel } from './useInvoiceEditor';

export function DatesSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update, errors } = editor;
  return (
    <EditorCard title="Invoice Dates">
      <div className="grid gap-4 md:grid-cols-2">
        <EditorField label="Invoice Date" required type="date" value={state.invoiceDate} onValue={(invoiceDate) => update({ invoiceDate })} />
        <EditorField label="Due Date" required type="date" value={state.dueDate} error={errors.dueDate} onValue={(dueDate) => update({ dueDate })} />
      </div>
    </EditorCard>
  );
}
