import { Plus } from 'lucide-react';
import { SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { EditorCard } from './EditorCard';
import { emptyEditorLine } from './EditorLine';
import { EditorSwitch } from './EditorSwitch';
import { LineItemRow } from './LineItemRow';
import type { InvoiceEditorModel } from './useInvoiceEditor';

export function LineItemsSection({ editor }: { editor: InvoiceEditorModel }) {
  const { state, update, totals } = editor;
  return (
    <EditorCard
      title="Line Items"
      action={
        <button type="button" className={SECONDARY_BUTTON} onClick={() => update({ lineItems: [...state.lineItems, emptyEditorLine()] })}>
          <Plus size={16} aria-hidden="true" />
          Add Item
        </button>
      }
    >
      <EditorSwitch label="Add MSRP to the final invoice" checked={state.showMsrp} onChange={(showMsrp) => update({ showMsrp })} />
      {state.lineItems.map((line, index) => (
        <LineItemRow key={index} editor={editor} index={index} line={line} computed={totals.lineItems[index]} />
      ))}
    </EditorCard>
  );
}
